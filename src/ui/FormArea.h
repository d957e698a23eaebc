// The window's client area under the menu bar: the work-area background
// behind the controls, and the moves of the pointer over that background.
#pragma once

#include <QWidget>

namespace seawrangler {

class FormArea : public QWidget {
    Q_OBJECT

public:
    explicit FormArea(QWidget* parent);

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace seawrangler
