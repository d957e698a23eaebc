// The message panel's rules: the newest message on top, three lines kept.
#pragma once

#include <string_view>

#include "core/GameDisplay.h"
#include "core/MessageLines.h"

namespace seawrangler {

// Pushes text in on top, drops the oldest line and redraws the panel. A text
// that is empty or only spaces changes nothing and draws nothing.
void AddMessage(MessageLines& lines, GameDisplay& display, std::string_view text);

// Empties all three lines and the panel.
void ClearMessages(MessageLines& lines, GameDisplay& display);

}  // namespace seawrangler
