// The session's end, or the terminal's, ends the program the way Quit does:
// the event loop returns 0 and the window is taken down in order after it. A
// loop that is stuck, and a process whose loop has returned, end as the
// signal ends a process by default; a signal ignored from the start stays
// ignored. A teardown that hangs after the loop still ends, with the loop's
// status.
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <csignal>

#include "TestTime.h"
#include "WindowTest.h"
#include "ui/BoundedExit.h"
#include "ui/SessionEnd.h"

namespace seawrangler::test {
namespace {

class SessionEndTest : public WindowTest {};

// The session's signals, and the terminal's.
constexpr int kSessionSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Longer than the loop is given to quit; the death tests fail on the alarm
// rather than hang.
constexpr unsigned kAlarmSeconds = 3 * kLoopQuitBound.count() * kTestTimeScale;

// How long an ignored signal is watched for an end that must not come.
constexpr int kIgnoredWatch = 100;  // ms

TEST_F(SessionEndTest, TheSessionsSignalsQuitTheEventLoopWithStatusZero) {
    for (const int signalNumber : kSessionSignals) {
        SCOPED_TRACE(signalNumber);
        Open();
        SessionEnd sessionEnd;
        EXPECT_EQ(RunEventLoop([signalNumber] { std::raise(signalNumber); }), 0);
    }
}

TEST_F(SessionEndTest, ASignalIgnoredFromTheStartStaysIgnored) {
    Open();
    std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    {
        const SessionEnd sessionEnd;
        EXPECT_EQ(RunEventLoop([] {
                      std::raise(SIGHUP);
                      QTimer::singleShot(kIgnoredWatch, [] { QCoreApplication::exit(7); });
                  }),
                  7);
    }
    std::signal(SIGHUP, SIG_DFL);
}

using SessionEndDeathTest = SessionEndTest;

TEST_F(SessionEndDeathTest, AStuckLoopEndsAsTheSignalEndsAProcessByDefault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signalNumber : kSessionSignals) {
        SCOPED_TRACE(signalNumber);
        EXPECT_EXIT(
            {
                alarm(kAlarmSeconds);
                const SessionEnd sessionEnd;
                RunEventLoop([signalNumber] {
                    std::raise(signalNumber);
                    for (;;) pause();  // as a GUI thread waiting on a hung service
                });
            },
            testing::KilledBySignal(signalNumber), "");
    }
}

TEST_F(SessionEndDeathTest, OnceTheLoopHasReturnedTheSignalsEndTheProcessByDefault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(kAlarmSeconds);
            { const SessionEnd sessionEnd; }
            std::raise(SIGTERM);
            for (;;) pause();
        },
        testing::KilledBySignal(SIGTERM), "");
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
