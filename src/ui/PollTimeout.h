// The time left until a deadline, as poll() takes its timeout.
#pragma once

#include <algorithm>
#include <chrono>

namespace seawrangler {

// Whole milliseconds, rounded up so that a poll does not wake just before
// the deadline; 0 once it has passed.
inline int PollTimeoutUntil(std::chrono::steady_clock::time_point deadline) {
    using std::chrono::milliseconds;
    const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
}

}  // namespace seawrangler
