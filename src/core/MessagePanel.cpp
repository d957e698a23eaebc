// The three message lines and when the panel is redrawn.
#include "core/MessagePanel.h"

namespace seawrangler {
namespace {

bool OnlySpaces(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void AddMessage(MessageLines& lines, GameDisplay& display, std::string_view text) {
    if (OnlySpaces(text)) return;
    lines[2] = std::move(lines[1]);
    lines[1] = std::move(lines[0]);
    lines[0] = std::string(text) + "  ";
    display.ShowMessages(lines);
}

void ClearMessages(MessageLines& lines, GameDisplay& display) {
    lines.fill(std::string());
    display.ClearMessagePanel();
}

}  // namespace seawrangler
