// A square's cell: "C4, water", its name from what the board shows, in the
// window's language.
#include "ui/accessibility/AccessibleSquare.h"

#include <QWidget>

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

QString ShowsText(SquareShows shows) {
    switch (shows) {
    case SquareShows::Unknown: return QStringLiteral("onbekend");
    case SquareShows::Water: return QStringLiteral("water");
    case SquareShows::Ship: return QStringLiteral("schip");
    case SquareShows::Anchor: return QStringLiteral("begin van het schip");
    case SquareShows::Hit: return QStringLiteral("raak");
    case SquareShows::Sunk: return QStringLiteral("gezonken");
    case SquareShows::ArrowLeft: return QStringLiteral("pijl naar links");
    case SquareShows::ArrowUp: return QStringLiteral("pijl naar boven");
    case SquareShows::ArrowRight: return QStringLiteral("pijl naar rechts");
    case SquareShows::ArrowDown: return QStringLiteral("pijl naar beneden");
    }
    return {};
}

}  // namespace

AccessibleSquare::AccessibleSquare(BoardBox* board, Coord square, QAccessible::Id columnHeader,
                                   QAccessible::Id rowHeader)
    : board_(board), square_(square), columnHeader_(columnHeader), rowHeader_(rowHeader) {}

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
    case QAccessible::Name:
        return SquareName(square_) + QStringLiteral(", ") + ShowsText(board_->Shown().At(square_));
    default: return {};
    }
}

QRect AccessibleSquare::rect() const {
    if (!board_) return {};
    return {board_->mapToGlobal(board_->contentsRect().topLeft() + SquareTopLeft(square_)),
            QSize(kTile, kTile)};
}

QAccessible::State AccessibleSquare::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = board_ && board_->hasFocus() && HasCursor();
    state.readOnly = true;
    state.invisible = !board_ || !board_->isVisible();
    return state;
}

void* AccessibleSquare::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QList<QAccessibleInterface*> AccessibleSquare::columnHeaderCells() const {
    if (!board_) return {};
    return {QAccessible::accessibleInterface(columnHeader_)};
}

QList<QAccessibleInterface*> AccessibleSquare::rowHeaderCells() const {
    if (!board_) return {};
    return {QAccessible::accessibleInterface(rowHeader_)};
}

void AccessibleSquare::doAction(const QString& actionName) {
    if (board_ && actionName == pressAction()) board_->PressSquare(square_);
}

}  // namespace seawrangler
