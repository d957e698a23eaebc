// A square's cell: its name from what the board shows, its news while the
// cursor is on it, and its headers from the table.
#include "ui/AccessibleSquare.h"

#include <QWidget>

#include "render/BoardGeometry.h"
#include "ui/AccessibleBoard.h"

namespace seawrangler {

// Answers questions about one square from the board's live state, holding only a guarded pointer
// and the coordinate. The name comes from the board's view, news and focus depend on its cursor,
// and a press is handed back to the board. The pointer turns null once the board is destroyed, so
// methods that read the board test it first.
AccessibleSquare::AccessibleSquare(BoardBox* board, Coord square)
    : board_(board), square_(square) {}

// Does not test for a destroyed board itself; the header methods do so before calling it.
AccessibleBoard* AccessibleSquare::Table() const {
    return static_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(board_.data()));
}

bool AccessibleSquare::HasCursor() const { return board_ && board_->CursorSquare() == square_; }

QWindow* AccessibleSquare::window() const {
    return board_ ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleSquare::parent() const {
    return QAccessible::queryAccessibleInterface(board_.data());
}

QString AccessibleSquare::text(QAccessible::Text t) const {
    if (!board_) return {};
    switch (t) {
    case QAccessible::Name: return AccessibleSquareName(square_, board_->View().At(square_));
    // News belongs to the board, so only the cursor's square may report it.
    case QAccessible::Description: return HasCursor() ? board_->News() : QString();
    default: return {};
    }
}

QRect AccessibleSquare::rect() const {
    if (!board_) return {};
    // Starts at the contents rectangle, as the cursor's painting does, so a frame round the
    // picture shifts both alike.
    return {board_->mapToGlobal(board_->contentsRect().topLeft() + SquareTopLeft(square_)),
            QSize(kTile, kTile)};
}

QAccessible::State AccessibleSquare::state() const {
    QAccessible::State state;
    state.focusable = true;
    // Both conditions are needed: the cursor keeps its square while the board lacks focus.
    state.focused = board_ && board_->hasFocus() && HasCursor();
    state.readOnly = true;
    state.invisible = !board_ || !board_->isVisible();
    return state;
}

void* AccessibleSquare::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        // The cast must name the base: the result is a bare void*, and each base lies at its own
        // address within the object.
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QList<QAccessibleInterface*> AccessibleSquare::columnHeaderCells() const {
    if (!board_) return {};
    // Header indexes count from 0 and squares from 1, so C4 asks for column 2 and, below, row 3.
    return {Table()->Header(Qt::Horizontal, columnIndex())};
}

QList<QAccessibleInterface*> AccessibleSquare::rowHeaderCells() const {
    if (!board_) return {};
    return {Table()->Header(Qt::Vertical, rowIndex())};
}

void AccessibleSquare::doAction(const QString& actionName) {
    if (board_ && actionName == pressAction()) board_->PressSquare(square_);
}

}  // namespace seawrangler
