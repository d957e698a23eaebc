// A label of the window: a caption in a colour of its own on the window's
// background. It takes the mouse events over it, so that a move over a label
// never counts as a move over the window behind it.
#pragma once

#include <QColor>
#include <QLabel>

#include "ui/LeftButtonClicks.h"

namespace seawrangler {

class Label : public QLabel {
    Q_OBJECT

public:
    Label(const QString& caption, QWidget* parent);

    // A screen reader names a label by its caption, and hears of a change
    // only when the caption changes.
    void SetCaption(const QString& caption);

    QColor ForeColor() const;
    void SetForeColor(QColor color);

signals:
    void MouseMove();
    // After a press and release of the left button over the label, not the
    // second of a double click.
    void Click();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LeftButtonClicks clicks_;
};

}  // namespace seawrangler
