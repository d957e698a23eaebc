// The table's children are its hundred squares row by row, then the column
// headers and the row headers.
#include "ui/accessibility/AccessibleBoard.h"

#include "ui/accessibility/AccessibleBoardHeader.h"
#include "ui/accessibility/AccessibleSquare.h"

namespace seawrangler {
namespace {

// Squares count from 0 along each row, top row first, while Coord counts from 1. C4 is x 3, y 4
// and gives 3 * 10 + 2 = 32; SquareAt(32) turns that back into x 3, y 4.
int SquareIndex(Coord square) { return (square.y - 1) * kBoardSize + (square.x - 1); }
Coord SquareAt(int index) { return {index % kBoardSize + 1, index / kBoardSize + 1}; }

}  // namespace

AccessibleBoard::AccessibleBoard(BoardBox* board) : QAccessibleWidget(board, QAccessible::Table) {}

// The parts return no object of their own, so no object's end takes them out of the accessibility
// cache; the table has to delete them. Id 0 marks a part that was never asked for.
AccessibleBoard::~AccessibleBoard() {
    for (const QAccessible::Id id : squares_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    for (const QAccessible::Id id : headers_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

BoardBox* AccessibleBoard::Board() const { return static_cast<BoardBox*>(widget()); }

// Makes the square at its first use and finds it by its id from then on. HeaderId makes the two
// headers first if need be, so a square knows both from the start. The square must lie on the
// board, as it indexes the array unchecked.
QAccessibleInterface* AccessibleBoard::Square(Coord square) const {
    QAccessible::Id& id = squares_[SquareIndex(square)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new AccessibleSquare(Board(), square, HeaderId(Qt::Horizontal, square.x - 1),
                                 HeaderId(Qt::Vertical, square.y - 1)));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleBoard::Header(Qt::Orientation orientation, int index) const {
    return QAccessible::accessibleInterface(HeaderId(orientation, index));
}

QAccessible::Id AccessibleBoard::HeaderId(Qt::Orientation orientation, int index) const {
    // Column headers take entries 0 to 9 and row headers 10 to 19: the header of row 4 has index 3
    // and lies at 13. The entry is a reference, so the new id is stored in the array itself.
    QAccessible::Id& id = headers_[(orientation == Qt::Horizontal ? 0 : kBoardSize) + index];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new AccessibleBoardHeader(Board(), orientation, index));
    }
    return id;
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
    // The caller gets a bare pointer and reads it as the table interface, so the cast to that base
    // has to be made here.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleBoard::childCount() const { return kSquares + kHeaders; }

QAccessibleInterface* AccessibleBoard::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Indices 0 to 99 are squares, 100 to 109 column headers and 110 to 119 row headers. Index 113
    // leaves 13, past the ten columns, and so is row header 3, captioned "4".
    if (index < kSquares) return Square(SquareAt(index));
    const int header = index - kSquares;
    return header < kBoardSize ? Header(Qt::Horizontal, header)
                               : Header(Qt::Vertical, header - kBoardSize);
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    // A square tells its own place, so its index is worked out without a search. Headers are
    // compared one by one, in the order child() numbers them.
    if (const auto* square = dynamic_cast<const AccessibleSquare*>(child)) {
        return SquareIndex(square->Square());
    }
    for (int i = kSquares; i < childCount(); ++i) {
        if (this->child(i) == child) return i;
    }
    return -1;
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    // Asks the children in order and stops at the first that holds the point. child() makes what
    // it is asked for, so a point on no part leaves all 120 interfaces made.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* candidate = child(i);
        if (candidate->rect().contains(x, y)) return candidate;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
    return Board()->hasFocus() ? Square(Board()->CursorSquare()) : nullptr;
}

QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
    // The table counts rows and columns from 0 and the board from 1: row 3, column 2 is x 3, y 4.
    if (!OnBoard(column + 1, row + 1)) return nullptr;
    return Square({column + 1, row + 1});
}

QString AccessibleBoard::columnDescription(int column) const {
    return AccessibleBoardHeader::Caption(Qt::Horizontal, column);
}

QString AccessibleBoard::rowDescription(int row) const {
    return AccessibleBoardHeader::Caption(Qt::Vertical, row);
}

}  // namespace seawrangler
