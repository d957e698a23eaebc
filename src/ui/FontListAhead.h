// The system's list of fonts, read before the first text needs it. Qt reads
// it on the first text it measures, in the GUI thread, and that takes
// milliseconds; read on a thread of its own while the application connects
// to the display, it is there by the time the first picture is made.
#pragma once

#include <future>

namespace seawrangler {

// Starts reading the list now. Create early in main, before the
// application; the future waits for the reading when it goes.
std::future<void> ReadFontListAhead();

}  // namespace seawrangler
