// New Game from the menu and F2 in every phase, Quit and the close button
// ending the program, and the link with openers that work, fail and hang,
// one failing while a button is held on a board.
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "StandInOpener.h"
#include "TestTime.h"
#include "UrlRecorder.h"
#include "WindowTest.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

class MenuAndLinkTest : public WindowTest {
public:  // the cases below drive it from tables of functions
    ImageHolders& Holders() { return Window().Display().Holders(); }

    // The computer's fleet is compared with kFleetB, so a caller must push that fleet's draws
    // before it starts the new game. The player's shots start as water while the computer's start
    // as unknown.
    void ExpectFreshGame() {
        for (int x = 1; x <= kBoardSize; ++x) {
            for (int y = 1; y <= kBoardSize; ++y) {
                EXPECT_TRUE(ShowsTile(UserPicture(), {x, y}, Holders().picWater)) << x << "," << y;
                EXPECT_TRUE(ShowsTile(ComputerPicture(), {x, y}, Holders().picWater)) << x << "," << y;
            }
        }
        EXPECT_EQ(State().messageLines, (MessageLines{"Game Started  ", "", ""}));
        EXPECT_TRUE(State().placingFleet);
        EXPECT_FALSE(Placement().AnchorChosen());
        EXPECT_EQ(State().placingLength, 5);
        EXPECT_EQ(State().playerFleet, FilledBoard(kindWater));
        EXPECT_EQ(State().playerShots, FilledBoard(kindWater));
        EXPECT_EQ(State().computerShots, FilledBoard(kindUnknown));
        EXPECT_EQ(PictureOf(State().computerFleet), PictureOf(kFleetB.picture));
    }
};

TEST_F(MenuAndLinkTest, NewGameStartsOverInEveryPhase) {
    struct Phase {
        const char* name;
        std::function<void(MenuAndLinkTest&)> reach;
    };
    const Phase phases[] = {
        {"an anchor shown", [](MenuAndLinkTest& t) { t.ClickSquare(t.Window().picUser(), {5, 5}); }},
        {"in the battle",
         [](MenuAndLinkTest& t) {
             t.LayTestFleet();
             // The computer's reply takes its square from random_, so the square has to be queued
             // before the click that provokes the reply.
             t.random_.PushSquare({10, 1});
             t.ClickSquare(t.Window().picComputer(), {2, 2});  // a hit: the computer is probing
             // Leaves the pointer on another square than the one shot at, so the later check that
             // the aim is kept compares with a square the pointer merely rests on.
             t.MoveToSquare(t.Window().picComputer(), {7, 7});
         }},
        {"the computer probing a hit",
         [](MenuAndLinkTest& t) {
             t.LayTestFleet();
             t.random_.PushSquare({1, 1});  // the 5-long ship's end
             t.ClickSquare(t.Window().picComputer(), {1, 1});
             // A failed ASSERT returns from this lambda only; the test's loop carries on with the
             // trigger.
             ASSERT_TRUE(t.State().aiTargeting);
         }},
    };
    struct Trigger {
        const char* name;
        std::function<void(MenuAndLinkTest&)> choose;
    };
    const Trigger triggers[] = {
        {"the menu", [](MenuAndLinkTest& t) { t.ChooseFromMenu(Qt::Key_N); }},
        {"F2", [](MenuAndLinkTest& t) { QTest::keyClick(&t.Window(), Qt::Key_F2); }},
    };
    // Three phases by two triggers make six runs, each in a window opened afresh so that no phase
    // builds on the one before.
    for (const Phase& phase : phases) {
        for (const Trigger& trigger : triggers) {
            SCOPED_TRACE(std::string(phase.name) + " by " + trigger.name);
            Open();
            phase.reach(*this);
            const Coord aim = Aim().Target();
            // Pushed only after the phase is reached, because the play that leads there draws from
            // the same source. The order matters too: first the fleet's draws, then the one for
            // who begins. Nothing may remain at the end, which shows that the new game used them
            // all.
            kFleetB.PushDraws(random_);
            random_.Push(kComputerFirst);
            trigger.choose(*this);
            ExpectFreshGame();
            // The probing phase left this true, so here it shows that a new game drops the hunt
            // for a half-hit ship.
            EXPECT_FALSE(State().aiTargeting);
            EXPECT_EQ(Aim().Target(), aim);  // the pointer state is kept
            EXPECT_EQ(random_.Remaining(), 0u);
        }
    }
}

TEST_F(MenuAndLinkTest, QuitAndTheCloseButtonEndTheProgramWithoutAQuestion) {
    struct Case {
        const char* name;
        bool inBattle;
        std::function<void(MenuAndLinkTest&)> close;
    };
    const Case cases[] = {
        {"Quit while placing", false, [](MenuAndLinkTest& t) { t.ChooseFromMenu(Qt::Key_Q); }},
        {"Quit in the battle", true, [](MenuAndLinkTest& t) { t.ChooseFromMenu(Qt::Key_Q); }},
        {"the close button", true,
         [](MenuAndLinkTest& t) {
             QCloseEvent close;
             // Sent to the window's QWindow, not to the widget, which is the way a close request
             // from the window system comes in. sendEvent delivers it before returning.
             QApplication::sendEvent(t.Window().windowHandle(), &close);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        if (c.inBattle) LayTestFleet();
        bool asked = false;
        // The closing happens inside the running event loop, so that quitting has a loop to end
        // and its exit status comes back here. A modal box is looked for straight after, before
        // the loop returns.
        const int status = RunEventLoop([&] {
            c.close(*this);
            asked = QApplication::activeModalWidget() != nullptr;
        });
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(asked);
        EXPECT_FALSE(Window().isVisible());
    }
}

// Closes every error box as soon as it is up, noting what it showed; whileUp
// runs first, as input while the box has it.
class BoxCloser {
public:
    // A timer with interval zero fires whenever the running event loop has handled its waiting
    // events, and that includes the nested loop of a modal box. So a box can be closed even while
    // the code that opened it is still waiting for it.
    explicit BoxCloser(std::function<void()> whileUp = {}) : whileUp_(std::move(whileUp)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
        timer_.start();
    }
    int Count() const { return count_; }
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

private:
    void CloseOpenBox() {
        // The cast gives null both when no modal widget is up and when it is something other than
        // a message box; either way the next tick looks again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ++count_;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        // Runs after the box is counted and read but before it is accepted, so whatever input it
        // sends meets a box that is still modal. The fields keep the last box's values.
        if (whileUp_) whileUp_();
        box->accept();
    }
    std::function<void()> whileUp_;
    QTimer timer_;
    int count_ = 0;
};

constexpr int kOpenerTimeout = ScaledMilliseconds(5000);  // a bound only

void ClickLink(MenuAndLinkTest& t) { t.ClickAt(t.Window().lblVostramere(), {20, 8}); }

TEST_F(MenuAndLinkTest, TheLinkHandsTheAddressToTheOpenerAsItsOneArgument) {
    Open();
    StandInOpener opener("exit 0");
    BoxCloser boxes;
    ClickLink(*this);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Starts().size() == 1; }, kOpenerTimeout));
    const OpenerStart start = opener.Starts()[0];
    // The whole list is compared, so an extra argument or an address split in two fails as well.
    EXPECT_EQ(start.arguments, QStringList{Main::makerWebAddress()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProcessGone(start.pid); }, kOpenerTimeout))
        << "the opener was never reaped";
    // Keeps the event loop turning a little longer, so that a box arriving late would still be
    // counted.
    QTest::qWait(20);
    EXPECT_EQ(boxes.Count(), 0);
}

// However the opener fails, every click gets one box, and an opener that was
// started is reaped once it has ended.
TEST_F(MenuAndLinkTest, EveryFailureOfTheOpenerShowsOneErrorBoxPerClick) {
    struct Case {
        const char* name;
        std::optional<QByteArray> behaviour;
        QByteArray interpreter = "#!/bin/sh";
    };
    // In the third case $$ is the shell's own process number, so the opener ends by a signal and
    // has no exit code. In the last the script would succeed if it ran; its box can come only from
    // the failed start.
    const Case cases[] = {
        {"no opener on PATH (the offscreen platform opens nothing itself)", std::nullopt},
        {"an opener that finds no browser", "exit 3"},
        {"an opener killed by a signal", "kill -KILL $$"},
        {"an opener that cannot be started", "exit 0", "#!/no/such/interpreter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        StandInOpener opener(c.behaviour, c.interpreter);
        BoxCloser boxes;
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            ClickLink(*this);
            // Waiting for at least this many lets a surplus box end the wait too; the exact
            // comparison after the pause then catches it. Two boxes for the first click would give
            // 2 where 1 is expected.
            EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.Count() >= click; }, kOpenerTimeout));
            QTest::qWait(20);
            EXPECT_EQ(boxes.Count(), click);
        }
        EXPECT_EQ(boxes.text, "Er is geen browser geïnstalleerd op uw systeem!");
        EXPECT_EQ(boxes.title, "FOUT");
        EXPECT_EQ(boxes.icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.buttons, QMessageBox::Ok);
        EXPECT_TRUE(State().placingFleet);  // the game goes on
        for (const OpenerStart& start : opener.Starts()) {
            EXPECT_TRUE(ProcessGone(start.pid)) << "opener " << start.pid << " was never reaped";
        }
        // Does not go by the recorded starts, so it also covers a child that ended before it could
        // record itself.
        EXPECT_EQ(ZombieChildren(), std::vector<pid_t>{});
    }
}

TEST_F(MenuAndLinkTest, AHangingOpenerHoldsUpNothingAndGetsTheBoxOnlyWhenItIsKilled) {
    Open();
    // With exec the sleep takes over the shell's process number, so the signal sent below ends the
    // very process that hangs and leaves no sleep behind.
    StandInOpener opener("exec /bin/sleep 600");
    BoxCloser boxes;
    ClickLink(*this);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Starts().size() == 1; }, kOpenerTimeout));
    const pid_t hanging = opener.Starts()[0].pid;

    ClickSquare(Window().picUser(), {5, 5});  // the window answers at once
    EXPECT_TRUE(Placement().AnchorChosen());
    QTest::qWait(300);
    EXPECT_EQ(boxes.Count(), 0) << "a box while the opener still runs";

    // The opener is ended from outside here, and dying by a signal counts as a failure, which
    // brings the box.
    kill(hanging, SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.Count() == 1; }, kOpenerTimeout));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessGone(hanging); }, kOpenerTimeout))
        << "the opener was never reaped";
    EXPECT_EQ(ZombieChildren(), std::vector<pid_t>{});
}

// The 92 pixels round the square's edge are all black, as the mark leaves them.
bool Framed(const Picture& picture, Coord square) {
    const QPoint topLeft = SquareTopLeft(square);
    const QRgb black = qRgb(0, 0, 0);
    // With 92 edge pixels a tile is 24 wide and kFar is 23. The loop looks at 4 x 24 = 96 points,
    // the four corners twice each, and a single one that is not black settles the answer.
    constexpr int kFar = kTile - 1;
    for (int i = 0; i < kTile; ++i) {
        for (const QPoint edge : {QPoint(i, 0), QPoint(i, kFar), QPoint(0, i), QPoint(kFar, i)}) {
            if (picture.Image().pixel(topLeft + edge) != black) return false;
        }
    }
    return true;
}

// An opener that fails while a button is held on a board: its box takes the
// input, and the release, let go of while the box is up, never reaches the
// board. After the box the board knows that no button is held.
TEST_F(MenuAndLinkTest, AnErrorBoxDuringAPressLeavesNoBoardHoldingTheButton) {
    struct Case {
        const char* name;
        bool inBattle;
        std::function<BoardBox*(MenuAndLinkTest&)> board;
        std::function<const PointerFeedback&(MenuAndLinkTest&)> pointer;
        std::function<const Picture&(MenuAndLinkTest&)> picture;
    };
    const Case cases[] = {
        {"your board, laying the fleet", false,
         [](MenuAndLinkTest& t) { return t.Window().picUser(); },
         [](MenuAndLinkTest& t) -> const PointerFeedback& { return t.Placement().Pointer(); },
         [](MenuAndLinkTest& t) -> const Picture& { return t.UserPicture(); }},
        {"the computer's board, in the battle", true,
         [](MenuAndLinkTest& t) { return t.Window().picComputer(); },
         [](MenuAndLinkTest& t) -> const PointerFeedback& { return t.Aim().Pointer(); },
         [](MenuAndLinkTest& t) -> const Picture& { return t.ComputerPicture(); }},
    };
    struct Then {
        const char* name;
        std::function<void(MenuAndLinkTest&, BoardBox*)> act;
        Coord pointer;  // the square under the pointer then
    };
    constexpr Coord kPressed{3, 3};
    // Both squares differ from the pressed one, so a frame left behind and a frame drawn anew can
    // be told apart. The key is expected to lead to {2, 1}, one step right of the corner {1, 1},
    // and not to {4, 3}: the cursor moves from its own square, not from the pressed one.
    const Then thens[] = {
        {"the pointer moves on", [](MenuAndLinkTest& t, BoardBox* b) { t.MoveToSquare(b, {4, 3}); },
         {4, 3}},
        {"a key moves the cursor", [](MenuAndLinkTest& t, BoardBox*) { t.PressKey(Qt::Key_Right); },
         {2, 1}},
    };
    for (const Case& c : cases) {
        for (const Then& then : thens) {
            SCOPED_TRACE(std::string(c.name) + ", then " + then.name);
            Open();
            if (c.inBattle) LayTestFleet();
            BoardBox* board = c.board(*this);
            // The opener fails once the button is down, at the test's word,
            // or after half a minute, a bound only.
            QTemporaryDir gate;
            // The directory is new in each pass, so the file cannot be there yet when the opener
            // begins to look for it.
            const QByteArray go = gate.filePath("go").toUtf8();
            // Polls for the file up to 3000 times, 0.01 s apart, and exits with 3 whether it came
            // or not, so the opener fails in either case.
            StandInOpener opener("i=0; while [ ! -e '" + go + "' ] && [ $i -lt 3000 ]; do\n" +
                                 "sleep 0.01; i=$((i + 1)); done; exit 3");
            // The button is let go from within the closer's callback, while the box is still
            // modal.
            BoxCloser boxes([&] { Release(board, SquareCentre(kPressed)); });
            // The link comes first because its click needs the button itself; the opener then
            // waits while the board is pressed.
            ClickLink(*this);
            MoveToSquare(board, kPressed);
            Press(board, SquareCentre(kPressed));
            // Without this the later check that no button is held could pass merely because the
            // press never arrived.
            ASSERT_TRUE(c.pointer(*this).ButtonDown());
            // Opening for writing creates the file, which is all the opener waits for; the
            // temporary QFile closes it at once.
            QFile(QString::fromUtf8(go)).open(QIODevice::WriteOnly);
            ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Count() == 1; }, kOpenerTimeout));

            then.act(*this, board);
            // Makes sure the board followed the input, as otherwise the frame would be looked for
            // on the wrong square.
            ASSERT_EQ(c.pointer(*this).Square(), then.pointer);
            EXPECT_FALSE(c.pointer(*this).ButtonDown());
            EXPECT_FALSE(Framed(c.picture(*this), then.pointer)) << "framed with no button held";
            EXPECT_FALSE(Framed(c.picture(*this), kPressed));
        }
    }
}

// Inside a sandbox Qt hands the address to the desktop's portal; a handler
// of the test's own takes the portal's place.
TEST_F(MenuAndLinkTest, InASandboxQtOpensTheAddress) {
    Open();
    StandInOpener opener("exit 0");
    // Set for the length of the click only, so that later tests run outside the sandbox again.
    qputenv("SNAP", "/snap/seawrangler/1");
    UrlRecorder portal;
    // Qt calls the portal's method named here, with the URL, for addresses of this scheme alone.
    QDesktopServices::setUrlHandler("https", &portal, "Open");
    BoxCloser boxes;
    ClickLink(*this);
    // Handler and variable are removed before the first ASSERT, which would leave the test at once
    // and let the handler outlast the portal it points to.
    QDesktopServices::unsetUrlHandler("https");
    qunsetenv("SNAP");
    // No wait comes before this, so the address must have been handed over during the click
    // itself.
    ASSERT_EQ(portal.opened.size(), 1u);
    EXPECT_EQ(portal.opened[0].toString(), Main::makerWebAddress());
    QTest::qWait(20);
    EXPECT_EQ(opener.Starts().size(), 0u);
    EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace seawrangler::test
