// How long a C++ test waits for what it does not control (a window to be
// exposed, a process to start): a plain build's bound, stretched by the
// factor of the build it runs in (cmake/TestTimeLimits.cmake).
#pragma once

namespace seawrangler::test {

constexpr int kTestTimeScale = SEAWRANGLER_TEST_TIME_SCALE;

constexpr int ScaledMilliseconds(int plainBuildMilliseconds) {
    return plainBuildMilliseconds * kTestTimeScale;
}

}  // namespace seawrangler::test
