// The message panel is redrawn whole on every change, so it never shows a mix
// of old and new lines.
#include "render/MessagePanelDrawing.h"

#include <QString>

namespace seawrangler {

void ShowMessageLines(Picture& panel, const MessageLines& lines) {
    panel.Cls();
    for (const std::string& line : lines) panel.Print(QString::fromStdString(line));
    panel.Refresh();
}

void ClearMessagePanel(Picture& panel) {
    panel.Cls();
    panel.Refresh();
}

}  // namespace seawrangler
