// The lines as the panel stores them, each with its two trailing spaces.
#include "ui/MessagePanelBox.h"

#include <QStringList>

namespace seawrangler {

MessagePanelBox::MessagePanelBox(Picture& picture, QWidget* parent) : PictureBox(picture, parent) {}

void MessagePanelBox::ShowLines(const MessageLines& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    const QString before = lines_;
    lines_ = text.join(u'\n');
    emit LinesChanged(before);
}

}  // namespace seawrangler
