// The message panel of the window: its picture, and the three lines it
// shows as text, which a screen reader reads since it cannot read the
// picture.
#pragma once

#include <QString>

#include "core/MessageLines.h"
#include "ui/PictureBox.h"

namespace seawrangler {

class MessagePanelBox : public PictureBox {
    Q_OBJECT

public:
    MessagePanelBox(Picture& picture, QWidget* parent);

    // The three lines joined by line breaks, newest first.
    const QString& Lines() const { return lines_; }
    void ShowLines(const MessageLines& lines);

signals:
    void LinesChanged(const QString& before);

private:
    QString lines_;
};

}  // namespace seawrangler
