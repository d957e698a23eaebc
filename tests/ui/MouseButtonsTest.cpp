// Only the left button places, aims, fires and opens the link; the others
// only move the pointer. A double click acts once: its second press is no
// click, even where it lands a few pixels on, in the next square.
#include <QDesktopServices>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "StandInOpener.h"
#include "UrlRecorder.h"
#include "WindowTest.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

// Where a gesture's presses land: within a double click's distance of each
// other, on a board across a grid line, from the last pixel of square (5, 5)
// to the second of square (6, 5).
struct Presses {
    QPoint first;
    QPoint second;
};
constexpr Presses kAcrossGridLine{{5 * kSquarePitch + kTile - 1, 5 * kSquarePitch + kTile / 2},
                                  {6 * kSquarePitch + 1, 5 * kSquarePitch + kTile / 2}};
constexpr Presses kOnTheLink{{20, 8}, {23, 8}};

class MouseButtonsTest : public WindowTest {
public:  // the cases below drive it from tables of functions
    enum class Gesture { Left, Right, Middle, DoubleClickAcross };

    // Starts off the control: Qt drops a move to where the pointer already
    // is, and the last case's pointer may have stopped just there.
    void Perform(Gesture gesture, QWidget* control, Presses at) {
        MoveTo(Window().Form(), {1, 1});
        switch (gesture) {
        case Gesture::Left: ClickAt(control, at.first, Qt::LeftButton); return;
        case Gesture::Right: ClickAt(control, at.first, Qt::RightButton); return;
        case Gesture::Middle: ClickAt(control, at.first, Qt::MiddleButton); return;
        case Gesture::DoubleClickAcross: DoubleClick(control, at); return;
        }
    }

    // The test's clock moves on by a double click's time after every
    // release; here the second press follows the first release at once.
    void DoubleClick(QWidget* control, Presses at) {
        ClickAt(control, at.first);
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        ClickAt(control, at.second);
    }
};

using Gesture = MouseButtonsTest::Gesture;

struct Phase {
    const char* name;
    std::function<void(MouseButtonsTest&)> reach;
    std::function<QWidget*(MouseButtonsTest&)> control;
    Presses at;
    // What the gesture did, as "anchor", "ship laid", "2 shots", "1 opened" ...
    std::function<std::string(MouseButtonsTest&)> outcome;
};

TEST_F(MouseButtonsTest, OnlyTheLeftButtonActsAndADoubleClickActsOnce) {
    UrlRecorder opener;  // without xdg-open on PATH, Qt opens the address
    StandInOpener noOpener;
    QDesktopServices::setUrlHandler("https", &opener, "Open");
    const Phase phases[] = {
        {"placing the fleet", [](MouseButtonsTest&) {},
         [](MouseButtonsTest& t) -> QWidget* { return t.Window().picUser(); }, kAcrossGridLine,
         [](MouseButtonsTest& t) -> std::string {
             if (t.State().placingLength != 5) return "ship laid";
             return t.Placement().AnchorChosen() ? "anchor" : "nothing";
         }},
        {"in the battle",
         [](MouseButtonsTest& t) {
             t.LayTestFleet();
             t.random_.PushSquare({10, 1}).PushSquare({10, 2});  // the computer's answers
         },
         [](MouseButtonsTest& t) -> QWidget* { return t.Window().picComputer(); }, kAcrossGridLine,
         [](MouseButtonsTest& t) {
             return std::to_string(ShotsFired(t.State().playerShots)) + " shots";
         }},
        {"on the link", [](MouseButtonsTest&) {},
         [](MouseButtonsTest& t) -> QWidget* { return t.Window().lblVostramere(); }, kOnTheLink,
         [&opener](MouseButtonsTest&) { return std::to_string(opener.opened.size()) + " opened"; }},
    };
    struct Case {
        int phase;
        Gesture gesture;
        const char* name;
        const char* outcome;
    };
    const Case cases[] = {
        {0, Gesture::Left, "left", "anchor"},
        {0, Gesture::Right, "right", "nothing"},
        {0, Gesture::Middle, "middle", "nothing"},
        {0, Gesture::DoubleClickAcross, "double click onto the arrow", "anchor"},
        {1, Gesture::Left, "left", "1 shots"},
        {1, Gesture::Right, "right", "0 shots"},
        {1, Gesture::Middle, "middle", "0 shots"},
        {1, Gesture::DoubleClickAcross, "double click onto the next square", "1 shots"},
        {2, Gesture::Left, "left", "1 opened"},
        {2, Gesture::Right, "right", "0 opened"},
        {2, Gesture::Middle, "middle", "0 opened"},
        {2, Gesture::DoubleClickAcross, "double click", "1 opened"},
    };
    for (const Case& c : cases) {
        const Phase& phase = phases[c.phase];
        SCOPED_TRACE(std::string(phase.name) + ", " + c.name);
        random_.DropRest();  // answers the last case's gesture did not call for
        Open();
        opener.opened.clear();
        phase.reach(*this);
        Perform(c.gesture, phase.control(*this), phase.at);
        EXPECT_EQ(phase.outcome(*this), c.outcome);
    }
    QDesktopServices::unsetUrlHandler("https");
}

// With another button held, a move onto a new square shows what a move with
// no button shows: the position, and in the battle the crosshair, no frame.
TEST_F(MouseButtonsTest, AnotherButtonHeldOnlyMovesThePointer) {
    struct Board {
        const char* name;
        bool inBattle;
        std::function<PictureBox*(MouseButtonsTest&)> box;
        std::function<Label*(MouseButtonsTest&)> position;
    };
    const Board boards[] = {
        {"placing, the user's board", false, [](MouseButtonsTest& t) { return t.Window().picUser(); },
         [](MouseButtonsTest& t) { return t.Window().lblPositionU(); }},
        {"in the battle, the computer's board", true,
         [](MouseButtonsTest& t) { return t.Window().picComputer(); },
         [](MouseButtonsTest& t) { return t.Window().lblPositionC(); }},
    };
    const QPoint from = SquareCentre({3, 3});
    const QPoint to = SquareCentre({4, 3});
    for (const Board& board : boards) {
        const auto moveHolding = [&](std::optional<Qt::MouseButton> held) {
            Open();
            if (board.inBattle) LayTestFleet();
            PictureBox* box = board.box(*this);
            MoveTo(box, from);
            if (held) Press(box, from, *held);
            MoveTo(box, to);
            return std::make_pair(Detached(box == Window().picUser() ? UserPicture() : ComputerPicture()),
                                  board.position(*this)->text());
        };
        const auto [noButtonPicture, noButtonCaption] = moveHolding(std::nullopt);
        LetGoOfHeldButton();
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(board.name) + (button == Qt::RightButton ? ", right" : ", middle"));
            const auto [picture, caption] = moveHolding(button);
            EXPECT_EQ(caption, noButtonCaption);
            EXPECT_EQ(caption, "Huidige Positie: D3");
            EXPECT_EQ(DifferingSquares(picture, noButtonPicture), "");
            EXPECT_FALSE(Placement().Pointer().ButtonDown());
            EXPECT_FALSE(Aim().Pointer().ButtonDown());
            LetGoOfHeldButton();
        }
    }
}

}  // namespace
}  // namespace seawrangler::test
