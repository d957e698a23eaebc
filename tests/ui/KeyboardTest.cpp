// The window by keys alone: where focus starts and goes, the cursor's steps
// and where it is drawn, and the keys of the menu, of Quit and of the link.
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>

#include "UrlRecorder.h"
#include "WindowTest.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

// Comparing two QImages takes their format into account, so the control and its picture are both
// brought to Format_RGB32.
QImage Shown(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every test starts from a newly opened window. Marks left by the pointer are part of a board's
// picture, while the keyboard cursor is painted over it by the control, so comparing the two shows
// the cursor alone.
class KeyboardTest : public WindowTest {
protected:
    void SetUp() override { Open(); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // The squares of the board where the screen differs from its picture.
    std::vector<Coord> SquaresDrawnOver(BoardBox* board, const Picture& picture) {
        const QImage shown = Shown(board);
        const QImage image = picture.Image().convertToFormat(QImage::Format_RGB32);
        std::vector<Coord> squares;
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                // Only the tiles are compared, for A1 the pixels from 25 to 49 both ways; the
                // label strips beside them are not.
                const QRect tile(SquareTopLeft({x, y}), QSize(kTile, kTile));
                if (shown.copy(tile) != image.copy(tile)) squares.push_back({x, y});
            }
        }
        return squares;
    }
};

TEST_F(KeyboardTest, FocusStartsOnTheUsersBoardAndTabGoesRoundTheBoardsAndTheLink) {
    PressKey(Qt::Key_Right);  // the window's first focus is its own
    EXPECT_EQ(Focused(), Window().picUser());
    EXPECT_EQ(Window().lblPositionU()->text(), "Huidige Positie: B1");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* then;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, Window().picComputer()},
        {Qt::Key_Tab, Qt::NoModifier, Window().lblVostramere()},
        {Qt::Key_Tab, Qt::NoModifier, Window().picUser()},
        {Qt::Key_Backtab, Qt::ShiftModifier, Window().lblVostramere()},
        {Qt::Key_Backtab, Qt::ShiftModifier, Window().picComputer()},
    };
    // Each row starts from the focus the one before it left: three Tabs make the full circle, then
    // two steps go back to picComputer.
    for (const auto& step : steps) {
        PressKey(step.key, step.modifiers);
        EXPECT_EQ(Focused(), step.then) << Focused()->objectName().toStdString();
    }
    // From picComputer over the link to picUser, whose cursor is still on B1 from the Right at the
    // start.
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Window().picUser()->CursorSquare(), (Coord{2, 1})) << "the cursor kept its place";
}

TEST_F(KeyboardTest, TheCursorStepsAndStopsAtTheEdges) {
    // First plain steps, then steps against each edge that stay put, then the jumps to the ends of
    // the row or column. Coordinates are column first, so Home takes {5, 7} to {1, 7}.
    const struct {
        Coord from;
        Qt::Key key;
        Coord to;
    } cases[] = {
        {{5, 5}, Qt::Key_Left, {4, 5}},      {{5, 5}, Qt::Key_Right, {6, 5}},
        {{5, 5}, Qt::Key_Up, {5, 4}},        {{5, 5}, Qt::Key_Down, {5, 6}},
        {{1, 5}, Qt::Key_Left, {1, 5}},      {{10, 5}, Qt::Key_Right, {10, 5}},
        {{5, 1}, Qt::Key_Up, {5, 1}},        {{5, 10}, Qt::Key_Down, {5, 10}},
        {{5, 7}, Qt::Key_Home, {1, 7}},      {{5, 7}, Qt::Key_End, {10, 7}},
        {{5, 7}, Qt::Key_PageUp, {5, 1}},    {{5, 7}, Qt::Key_PageDown, {5, 10}},
    };
    for (const auto& c : cases) {
        const QString trace = PositionCaption(c.from) + u' ' + QKeySequence(c.key).toString();
        SCOPED_TRACE(trace.toStdString());
        // Sets the starting square anew, so no case depends on where the last one ended.
        CursorTo(c.from);
        PressKey(c.key);
        EXPECT_EQ(Window().picUser()->CursorSquare(), c.to);
        // The pointer went with it.
        EXPECT_EQ(Placement().Pointer().Square(), c.to);
        EXPECT_EQ(Window().lblPositionU()->text(), PositionCaption(c.to));
    }
}

TEST_F(KeyboardTest, TheCursorIsDrawnOnlyAfterAKeyAndOnlyUntilTheMouseMoves) {
    PressKey(Qt::Key_Right);
    BoardBox* board = Window().picUser();
    EXPECT_EQ(SquaresDrawnOver(board, UserPicture()), (std::vector<Coord>{{2, 1}}));
    MoveToSquare(board, {7, 7});
    EXPECT_TRUE(SquaresDrawnOver(board, UserPicture()).empty());
    PressKey(Qt::Key_Down);  // from B1, where the cursor stayed
    EXPECT_EQ(board->CursorSquare(), (Coord{2, 2}));
    EXPECT_FALSE(SquaresDrawnOver(board, UserPicture()).empty());
    PressKey(Qt::Key_Tab);  // without focus no cursor
    EXPECT_TRUE(SquaresDrawnOver(board, UserPicture()).empty());
    // Tab has given picComputer the focus, and focus alone does not show a cursor.
    EXPECT_TRUE(SquaresDrawnOver(Window().picComputer(), ComputerPicture()).empty())
        << "no key has moved the computer's cursor";
}

TEST_F(KeyboardTest, NewGameBringsTheFocusBackToA1OfTheUsersBoard) {
    LayTestFleetByKeys();
    EXPECT_EQ(Focused(), Window().picComputer());
    PressKey(Qt::Key_End);
    // The new game draws its random numbers as F2 is handled, so they have to be queued before it,
    // the computer's fleet first.
    kFleetA.PushDraws(random_);
    random_.Push(kPlayerFirst);
    PressKey(Qt::Key_F2);
    EXPECT_EQ(Focused(), Window().picUser());
    EXPECT_EQ(Window().picUser()->CursorSquare(), (Coord{1, 1}));
    EXPECT_TRUE(State().placingFleet);
}

TEST_F(KeyboardTest, F10OpensTheGameMenu) {
    PressKey(Qt::Key_F10);
    QMenu* menu = Window().findChild<QMenu*>("mnuGame");
    EXPECT_TRUE(menu->isVisible());
    // Closes the popup again; the key goes to the menu itself rather than to the window.
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(KeyboardTest, CtrlQQuitsAsQuitDoes) {
    EXPECT_TRUE(Window().mnuQuit()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    LayTestFleetByKeys();
    // Quitting an application has an effect only while its event loop runs, so the key is pressed
    // from inside one and the loop's exit status is read.
    const int status = RunEventLoop([&] { PressKey(Qt::Key_Q, Qt::ControlModifier); });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(KeyboardTest, EnterOrSpaceOnTheFocusedLinkOpensIt) {
    UrlRecorder opener;
    // Hands https addresses to the recorder instead of a browser.
    QDesktopServices::setUrlHandler("https", &opener, "Open");
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Window().lblVostramere());
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Space);
    QDesktopServices::unsetUrlHandler("https");
    // Stops before the index below if an opening is missing. The first entry comes from Return,
    // the second from Space.
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1].toString(), Main::makerWebAddress());
}

}  // namespace
}  // namespace seawrangler::test
