// The message panel's picture: three lines of text, the newest on top.
#pragma once

#include "core/MessageLines.h"
#include "render/Picture.h"

namespace seawrangler {

// Clears the panel and prints entries 1, 2 and 3 one below the other (an empty
// entry as an empty line), then presents it.
void ShowMessageLines(Picture& panel, const MessageLines& lines);

// Clears the panel and presents it.
void ClearMessagePanel(Picture& panel);

}  // namespace seawrangler
