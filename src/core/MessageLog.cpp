// The three message lines and when the panel is redrawn.
#include "core/MessageLog.h"

#include <algorithm>

namespace seawrangler {
namespace {

constexpr std::string_view kLineEnd = "  ";

bool OnlySpaces(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void AddMessage(MessageLines& lines, GameDisplay& display, std::string_view text) {
    if (OnlySpaces(text)) return;
    // The oldest line's buffer takes the new text: once the lines are long
    // enough, a message allocates nothing.
    std::rotate(lines.begin(), lines.end() - 1, lines.end());
    lines[0].assign(text);
    lines[0].append(kLineEnd);
    display.ShowMessages(lines);
}

void ClearMessages(MessageLines& lines, GameDisplay& display) {
    for (std::string& line : lines) line.clear();
    display.ClearMessagePanel();
}

}  // namespace seawrangler
