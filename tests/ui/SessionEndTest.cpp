// The session's end, or the terminal's, ends the program the way Quit does:
// the event loop returns 0 and the window is taken down in order after it.
#include <csignal>

#include "WindowTest.h"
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

}  // namespace
}  // namespace seawrangler::test
