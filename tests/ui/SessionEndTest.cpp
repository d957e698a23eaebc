// The session's end, or the terminal's, ends the program the way Quit does:
// the event loop returns 0 and the window is taken down in order after it.
// A teardown that hangs after the loop still ends, with the loop's status.
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "WindowTest.h"
#include "ui/BoundedExit.h"
#include "ui/SessionEnd.h"

namespace seawrangler::test {
namespace {

class SessionEndTest : public WindowTest {};

TEST_F(SessionEndTest, TermAndHangUpQuitTheEventLoopWithStatusZero) {
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        Open();
        SessionEnd sessionEnd;
        EXPECT_EQ(RunEventLoop([signalNumber] { std::raise(signalNumber); }), 0);
    }
}

TEST(BoundedExitDeathTest, ATeardownThatHangsEndsWithTheStatusAndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the bound is kept by a thread
    EXPECT_EXIT(
        {
            alarm(5);  // without the bound the test fails on the alarm, not by hanging
            LeaveWithin(std::chrono::milliseconds(20), 3);
            for (;;) pause();  // as Qt's Wayland teardown waits
        },
        testing::ExitedWithCode(3), "did not close in time");
}

}  // namespace
}  // namespace seawrangler::test
