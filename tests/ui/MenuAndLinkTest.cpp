// New Game from the menu and F2 in every phase, Quit and the close button
// ending the program, and the link with an opener that works and without one.
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "UrlRecorder.h"
#include "WindowTest.h"
#include "render/BoardDrawing.h"

namespace seawrangler::test {
namespace {

class MenuAndLinkTest : public WindowTest {
public:  // the cases below drive it from tables of functions
    ImageHolders& Holders() { return Window().Display().Holders(); }

    void ExpectFreshGame() {
        for (int x = 1; x <= kBoardSize; ++x) {
            for (int y = 1; y <= kBoardSize; ++y) {
                EXPECT_TRUE(ShowsTile(UserPicture(), {x, y}, Holders().picWater)) << x << "," << y;
                EXPECT_TRUE(ShowsTile(ComputerPicture(), {x, y}, Holders().picWater)) << x << "," << y;
            }
        }
        EXPECT_EQ(State().messageLines, (MessageLines{"Game Started  ", "", ""}));
        EXPECT_TRUE(State().placingFleet);
        EXPECT_FALSE(State().anchorChosen);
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
             t.random_.PushSquare({10, 1});
             t.ClickSquare(t.Window().picComputer(), {2, 2});  // a hit: the computer is probing
             t.MoveToSquare(t.Window().picComputer(), {7, 7});
         }},
        {"the computer probing a hit",
         [](MenuAndLinkTest& t) {
             t.LayTestFleet();
             t.random_.PushSquare({1, 1});  // the 5-long ship's end
             t.ClickSquare(t.Window().picComputer(), {1, 1});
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
    for (const Phase& phase : phases) {
        for (const Trigger& trigger : triggers) {
            SCOPED_TRACE(std::string(phase.name) + " by " + trigger.name);
            Open();
            phase.reach(*this);
            const Coord aim = State().computerPointerSquare;
            kFleetB.PushDraws(random_);
            random_.Push(kComputerFirst);
            trigger.choose(*this);
            ExpectFreshGame();
            EXPECT_FALSE(State().aiTargeting);
            EXPECT_EQ(State().computerPointerSquare, aim);  // the pointer state is kept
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
             QApplication::sendEvent(t.Window().windowHandle(), &close);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        if (c.inBattle) LayTestFleet();
        bool asked = false;
        const int status = RunEventLoop([&] {
            c.close(*this);
            asked = QApplication::activeModalWidget() != nullptr;
        });
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(asked);
        EXPECT_FALSE(Window().isVisible());
    }
}

// Closes every error box as soon as it is up, noting what it showed.
class BoxCloser {
public:
    BoxCloser() {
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
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ++count_;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    }
    QTimer timer_;
    int count_ = 0;
};

TEST_F(MenuAndLinkTest, TheLinkOpensTheMakersAddress) {
    Open();
    UrlRecorder opener;
    QDesktopServices::setUrlHandler("https", &opener, "Open");
    BoxCloser boxes;
    ClickAt(Window().lblVostramere(), {20, 8});
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toString(), Main::makerWebAddress());
    QTest::qWait(20);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MenuAndLinkTest, WithoutAnOpenerEachClickShowsOneErrorBox) {
    Open();  // the offscreen platform opens no addresses at all
    BoxCloser boxes;
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        ClickAt(Window().lblVostramere(), {20, 8});
        QTest::qWait(20);
        EXPECT_EQ(boxes.Count(), click);
    }
    EXPECT_EQ(boxes.text, "Er is geen browser geïnstalleerd op uw systeem!");
    EXPECT_EQ(boxes.title, "FOUT");
    EXPECT_EQ(boxes.icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.buttons, QMessageBox::Ok);
    EXPECT_TRUE(State().placingFleet);  // the game goes on
}

}  // namespace
}  // namespace seawrangler::test
