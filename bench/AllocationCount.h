// How many times the program has asked for heap memory, so a benchmark can
// show what one game allocates.
#pragma once

namespace seawrangler {

// Counts every call of the global operator new since the program started.
long AllocationsSoFar();

}  // namespace seawrangler
