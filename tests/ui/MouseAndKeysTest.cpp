// The mouse and the keys take turns on one board and agree: a click moves the
// cursor to the square it acts on, and a press acts where the pointer really
// is, whatever the keys did to the aim before it.
#include <QApplication>
#include <functional>

#include "WindowTest.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

// Left of the grid, in the band of row numbers.
constexpr QPoint kLabelStrip{10, 100};

class MouseAndKeysTest : public WindowTest {
public:  // the cases below drive it from tables of functions
    // A battle with the player to fire; the computer answers the one shot
    // into the open water of the test fleet.
    void StartBattle() {
        LayTestFleet();
        random_.PushSquare({10, 1});
    }
};

TEST_F(MouseAndKeysTest, AClickMovesTheCursorOfItsBoardToTheSquareItActsOn) {
    struct Case {
        const char* name;
        std::function<void(MouseAndKeysTest&)> reach;
        std::function<BoardBox*(MouseAndKeysTest&)> board;
        std::function<void(MouseAndKeysTest&, BoardBox*)> click;
        Qt::Key then;
        Coord cursor;
    };
    const auto user = [](MouseAndKeysTest& t) { return t.Window().picUser(); };
    const auto computer = [](MouseAndKeysTest& t) { return t.Window().picComputer(); };
    const Case cases[] = {
        {"an anchor on your board", [](MouseAndKeysTest&) {}, user,
         [](MouseAndKeysTest& t, BoardBox* b) { t.ClickSquare(b, {6, 5}); }, Qt::Key_Right, {7, 5}},
        {"a shot at the computer's board", &MouseAndKeysTest::StartBattle, computer,
         [](MouseAndKeysTest& t, BoardBox* b) { t.ClickSquare(b, {3, 4}); }, Qt::Key_Down, {3, 5}},
        {"a click on a square that does nothing", [](MouseAndKeysTest& t) { t.LayTestFleet(); }, user,
         [](MouseAndKeysTest& t, BoardBox* b) { t.ClickSquare(b, {8, 8}); }, Qt::Key_Left, {7, 8}},
        {"a click on the label strip leaves the cursor",
         [](MouseAndKeysTest& t) { t.PressKey(Qt::Key_Right); }, user,
         [](MouseAndKeysTest& t, BoardBox* b) { t.ClickAt(b, kLabelStrip); }, Qt::Key_Right, {3, 1}},
        {"a drag clicks where it is let go of", [](MouseAndKeysTest&) {}, user,
         [](MouseAndKeysTest& t, BoardBox* b) {
             t.MoveToSquare(b, {2, 2});
             t.Press(b, SquareCentre({2, 2}));
             t.MoveToSquare(b, {4, 6});
             t.Release(b, SquareCentre({4, 6}));
         },
         Qt::Key_Up, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        c.reach(*this);
        BoardBox* board = c.board(*this);
        c.click(*this, board);
        PressKey(c.then);
        EXPECT_EQ(board->CursorSquare(), c.cursor);
        EXPECT_EQ(random_.Remaining(), 0u);
    }
}

// The keys put the pointer's state where the cursor is; a press of the real
// pointer, which has not moved since, lies elsewhere.
TEST_F(MouseAndKeysTest, APressAfterTheKeysActsWhereThePointerReallyIs) {
    Open();
    StartBattle();
    BoardBox* board = Window().picComputer();
    ASSERT_EQ(QApplication::focusWidget(), board);

    MoveTo(board, kLabelStrip);
    PressKey(Qt::Key_Right);
    ASSERT_EQ(Aim().Target(), (Coord{2, 1})) << "the keys aim where the cursor is";
    Press(board, kLabelStrip);
    Release(board, kLabelStrip);
    EXPECT_EQ(ShotsFired(State().playerShots), 0) << "the label strip fired";
    EXPECT_EQ(Aim().Target().x, kNoSquare.x);
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie:");

    MoveToSquare(board, {6, 6});
    PressKey(Qt::Key_Up);
    Press(board, SquareCentre({6, 6}));
    Release(board, SquareCentre({6, 6}));
    EXPECT_EQ(ShotsFired(State().playerShots), 1);
    EXPECT_NE(State().playerShots.Kind({6, 6}), kindUnknown) << "fired at F6, under the pointer";
}

// A key while the button is held moves the aim; the release still clicks
// where the pointer is.
TEST_F(MouseAndKeysTest, AReleaseAfterTheKeysActsWhereThePointerReallyIs) {
    Open();
    BoardBox* board = Window().picUser();
    MoveToSquare(board, {6, 5});
    Press(board, SquareCentre({6, 5}));
    PressKey(Qt::Key_Right);
    Release(board, SquareCentre({6, 5}));
    EXPECT_TRUE(Placement().AnchorChosen());
    EXPECT_EQ(Placement().AnchorSquare(), (Coord{6, 5}));
}

}  // namespace
}  // namespace seawrangler::test
