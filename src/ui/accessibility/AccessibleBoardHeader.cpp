// The headers lie in the label bands, each beside its column or row.
#include "ui/accessibility/AccessibleBoardHeader.h"

#include <QWidget>

#include "render/BoardGeometry.h"

namespace seawrangler {

AccessibleBoardHeader::AccessibleBoardHeader(BoardBox* board, Qt::Orientation orientation,
                                             int index)
    : board_(board), orientation_(orientation), index_(index) {}

QString AccessibleBoardHeader::Caption(Qt::Orientation orientation, int index) {
    return orientation == Qt::Horizontal ? QString(ColumnLetter(index + 1))
                                         : QString::number(index + 1);
}

QWindow* AccessibleBoardHeader::window() const {
    return board_ ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleBoardHeader::parent() const {
    return QAccessible::queryAccessibleInterface(board_.data());
}

QString AccessibleBoardHeader::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? Caption(orientation_, index_) : QString();
}

QRect AccessibleBoardHeader::rect() const {
    if (!board_) return {};
    const int along = kSquarePitch * (index_ + 1);
    const QPoint topLeft = orientation_ == Qt::Horizontal ? QPoint(along, 0) : QPoint(0, along);
    return {board_->mapToGlobal(board_->contentsRect().topLeft() + topLeft),
            QSize(kTile, kTile)};
}

QAccessible::Role AccessibleBoardHeader::role() const {
    return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QAccessible::State AccessibleBoardHeader::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !board_ || !board_->isVisible();
    return state;
}

}  // namespace seawrangler
