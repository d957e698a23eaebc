// The headers lie in the label bands, each beside its column or row.
#include "ui/accessibility/AccessibleBoardHeader.h"

#include "render/BoardGeometry.h"

namespace seawrangler {

AccessibleBoardHeader::AccessibleBoardHeader(BoardBox* board, Qt::Orientation orientation,
                                             int index)
    : AccessibleBoardPart(board), orientation_(orientation), index_(index) {}

// Needs no header object, so the table can describe its columns and rows without making one. Index
// 0 gives "A" or "1", index 9 "J" or "10".
QString AccessibleBoardHeader::Caption(Qt::Orientation orientation, int index) {
    return orientation == Qt::Horizontal ? QString(ColumnLetter(index + 1))
                                         : QString::number(index + 1);
}

QString AccessibleBoardHeader::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? Caption(orientation_, index_) : QString();
}

QRect AccessibleBoardHeader::rect() const {
    // The first pitch in either direction belongs to the label band, hence the + 1. Column C has
    // index 2 and lies three pitches across and none down; row 3 lies three down and none across.
    const int along = kSquarePitch * (index_ + 1);
    return TileOnScreen(orientation_ == Qt::Horizontal ? QPoint(along, 0) : QPoint(0, along));
}

QAccessible::Role AccessibleBoardHeader::role() const {
    return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QAccessible::State AccessibleBoardHeader::state() const {
    QAccessible::State state;
    state.readOnly = true;
    // A header can outlast its board, so the pointer is tested before the board is asked; without
    // a board it counts as invisible.
    state.invisible = !Board() || !Board()->isVisible();
    return state;
}

}  // namespace seawrangler
