// The boards as a screen reader reads them through Qt's accessibility
// interface: tables of ten by ten squares with their headers, each square
// named by what it shows through placement, shots and a sinking, the
// cursor's square focused, and every square drawn anew told of.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <vector>

#include "HeardEvents.h"
#include "WindowTest.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

QAccessibleInterface* Board(QWidget* board) { return QAccessible::queryAccessibleInterface(board); }

QString Name(QWidget* board, Coord square) {
    QAccessibleInterface* cell = Board(board)->tableInterface()->cellAt(square.y - 1, square.x - 1);
    return cell->text(QAccessible::Name);
}

class AccessibleBoardTest : public WindowTest {
protected:
    void SetUp() override { Open(); }
};

TEST_F(AccessibleBoardTest, EachBoardIsATableOfTenByTenSquaresHeadedAToJAndOneToTen) {
    for (BoardBox* board : {Window().picUser(), Window().picComputer()}) {
        SCOPED_TRACE(board->objectName().toStdString());
        QAccessibleInterface* table = Board(board);
        ASSERT_EQ(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->rowCount(), 10);
        EXPECT_EQ(cells->columnCount(), 10);
        EXPECT_EQ(cells->columnDescription(2), "C");
        EXPECT_EQ(cells->rowDescription(9), "10");
        int squares = 0;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            EXPECT_EQ(table->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), table);
            if (child->role() != QAccessible::Cell) continue;
            ++squares;
            EXPECT_TRUE(child->state().focusable);
        }
        EXPECT_EQ(squares, 100);

        QAccessibleInterface* c4 = cells->cellAt(3, 2);
        QAccessibleTableCellInterface* cell = c4->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->columnIndex(), 2);
        EXPECT_EQ(cell->rowIndex(), 3);
        ASSERT_EQ(cell->columnHeaderCells().size(), 1);
        EXPECT_EQ(cell->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), "C");
        EXPECT_EQ(cell->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
        EXPECT_EQ(cell->rowHeaderCells()[0]->text(QAccessible::Name), "4");
        // Where the square lies on the screen, and what lies there.
        const QRect onScreen(board->mapToGlobal(SquareTopLeft({3, 4})), QSize(kTile, kTile));
        EXPECT_EQ(c4->rect(), onScreen);
        EXPECT_EQ(table->childAt(onScreen.center().x(), onScreen.center().y()), c4);
    }
}

TEST_F(AccessibleBoardTest, SquaresAreNamedByWhatTheyShowThroughPlacementShotsAndASinking) {
    BoardBox* user = Window().picUser();
    BoardBox* computer = Window().picComputer();
    EXPECT_EQ(Name(user, {3, 4}), "C4, water");
    EXPECT_EQ(Name(computer, {3, 4}), "C4, water");

    ClickSquare(user, {1, 1});  // the 5-long ship's anchor
    EXPECT_EQ(Name(user, {1, 1}), "A1, begin van het schip");
    EXPECT_EQ(Name(user, {2, 1}), "B1, pijl naar rechts");
    EXPECT_EQ(Name(user, {1, 2}), "A2, pijl naar beneden");
    ClickSquare(user, {2, 1});
    EXPECT_EQ(Name(user, {5, 1}), "E1, schip");
    EXPECT_EQ(Name(user, {1, 2}), "A2, water");
    ClickSquare(user, {5, 5});
    MoveToSquare(user, {4, 5});
    EXPECT_EQ(Name(user, {4, 5}), "D5, pijl naar links");
    EXPECT_EQ(Name(user, {5, 6}), "E6, pijl naar beneden");
    ClickSquare(user, {7, 7});  // no arrow: the anchor moves there
    EXPECT_EQ(Name(user, {4, 5}), "D5, water");
    EXPECT_EQ(Name(user, {7, 7}), "G7, begin van het schip");

    Open();
    LayTestFleet();
    // In the battle the player's own ships are hidden until hit.
    EXPECT_EQ(Name(user = Window().picUser(), {1, 1}), "A1, onbekend");
    EXPECT_EQ(Name(computer = Window().picComputer(), {3, 4}), "C4, onbekend");
    random_.PushSquare({10, 1}).PushSquare({10, 2});
    ClickSquare(computer, {1, 1});  // a miss; the computer misses at J1
    ClickSquare(computer, {2, 2});  // a hit on the 5-long ship; the computer misses at J2
    EXPECT_EQ(Name(computer, {1, 1}), "A1, water");
    EXPECT_EQ(Name(computer, {2, 2}), "B2, raak");
    EXPECT_EQ(Name(user, {10, 1}), "J1, water");
    for (int x = 3; x <= 6; ++x) {
        random_.PushSquare({10, x});
        ClickSquare(computer, {x, 2});
    }
    for (const char* name : {"B2", "C2", "D2", "E2", "F2"}) {
        EXPECT_EQ(Name(computer, {name[0] - 'A' + 1, 2}), QString(name) + ", gezonken");
    }
    random_.PushSquare({1, 1});
    ClickSquare(computer, {7, 1});  // a miss; the computer hits A1
    EXPECT_EQ(Name(user, {1, 1}), "A1, raak");
}

TEST_F(AccessibleBoardTest, TheCursorsSquareHasFocusAndEachSquareDrawnAnewTellsItsName) {
    HeardEvents events;
    const auto focused = [&events] { return events.Names(QAccessible::Focus, QAccessible::Cell); };
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(focused(), (std::vector<QString>{"B1, water", "B2, water"}));

    LayTestFleetByKeys();
    QApplication::processEvents();  // the square's focus follows the board's
    ASSERT_FALSE(focused().empty());
    EXPECT_EQ(focused().back(), "A1, onbekend") << "the computer's board, on A1";

    events.heard.clear();
    random_.PushSquare({10, 1});
    EnterAt({2, 2});  // a hit; the computer misses at J1
    EXPECT_EQ(events.Names(QAccessible::NameChanged, QAccessible::Cell),
              (std::vector<QString>{"B2, raak", "J1, water"}));
    // A square's name never carries the news: the move says only where the cursor is.
    PressKey(Qt::Key_Left);
    ASSERT_FALSE(events.heard.empty());
    EXPECT_EQ(focused().back(), "A2, onbekend");
}

TEST_F(AccessibleBoardTest, ThePanelIsReadLineByLine) {
    LayTestFleet();
    for (int x = 2; x <= 6; ++x) {
        random_.PushSquare({10, x});
        ClickSquare(Window().picComputer(), {x, 2});
    }
    QAccessibleTextInterface* text = Board(Window().picUserMessages())->textInterface();
    ASSERT_NE(text, nullptr);
    const QString first = "U hebt net een vijandig schip tot zinken gebracht.  ";
    EXPECT_EQ(text->characterCount(), first.size() + 1 + 14 + 1);
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end), first + "\n");
    EXPECT_EQ(text->textAtOffset(first.size() + 3, QAccessible::LineBoundary, &start, &end),
              "Game Started  \n");
    // Each character lies where the panel prints it, the second line below the first.
    EXPECT_TRUE(Window().picUserMessages()->rect().translated(
        Window().picUserMessages()->mapToGlobal(QPoint(0, 0))).contains(text->characterRect(0)));
    EXPECT_GT(text->characterRect(first.size() + 1).top(), text->characterRect(0).top());
}

TEST_F(AccessibleBoardTest, TheLinkIsALinkThatCanBePressed) {
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Window().lblVostramere());
    EXPECT_EQ(link->role(), QAccessible::Link);
    ASSERT_NE(link->actionInterface(), nullptr);
    EXPECT_TRUE(link->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // A screen reader's press of a square is Enter there.
    QAccessibleInterface* a1 = Board(Window().picUser())->tableInterface()->cellAt(0, 0);
    a1->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Placement().AnchorChosen());
    EXPECT_EQ(Placement().AnchorSquare(), (Coord{1, 1}));
}

}  // namespace
}  // namespace seawrangler::test
