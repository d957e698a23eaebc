// A square's cell: "C4, water", its name from what the board shows, in the
// window's language.
#include "ui/accessibility/AccessibleSquare.h"

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

// The switch names its values without a default, so that a compiler can warn when a new one has no
// text. The empty string after it answers for a value outside the list.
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
    : AccessibleBoardPart(board),
      square_(square),
      columnHeader_(columnHeader),
      rowHeader_(rowHeader) {}

// Tells where the cursor stands, whether or not the board has the keyboard focus; state() asks for
// that separately.
bool AccessibleSquare::HasCursor() const { return Board() && Board()->CursorSquare() == square_; }

QString AccessibleSquare::text(QAccessible::Text t) const {
    if (!Board()) return {};
    switch (t) {
    case QAccessible::Name:
        // What the board shows is read anew each time, so the name follows the game: x 3, y 4
        // showing Water reads "C4, water".
        return SquareName(square_) + QStringLiteral(", ") + ShowsText(Board()->Shown().At(square_));
    default: return {};
    }
}

QRect AccessibleSquare::rect() const { return TileOnScreen(SquareTopLeft(square_)); }

QAccessible::State AccessibleSquare::state() const {
    QAccessible::State state;
    state.focusable = true;
    // Both conditions are needed, as the cursor keeps a square while the focus is elsewhere. The
    // table's focusChild names a square on the same terms, so the two agree.
    state.focused = Board() && Board()->hasFocus() && HasCursor();
    state.readOnly = true;
    state.invisible = !Board() || !Board()->isVisible();
    return state;
}

// Each interface is a base of its own within the square, and the caller reads the bare pointer as
// the type it asked for; each therefore needs its own cast. Null says that the square does not
// offer the type.
void* AccessibleSquare::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QList<QAccessibleInterface*> AccessibleSquare::columnHeaderCells() const {
    // The headers belong to the board's table, which deletes them when it goes. The square holds
    // only their ids and looks them up while the board lives, never keeping a pointer.
    if (!Board()) return {};
    return {QAccessible::accessibleInterface(columnHeader_)};
}

QList<QAccessibleInterface*> AccessibleSquare::rowHeaderCells() const {
    if (!Board()) return {};
    return {QAccessible::accessibleInterface(rowHeader_)};
}

void AccessibleSquare::doAction(const QString& actionName) {
    // A press goes to the board with this square's coordinate, wherever the cursor stands. Another
    // action name, or a board that is gone, has no effect.
    if (Board() && actionName == pressAction()) Board()->PressSquare(square_);
}

}  // namespace seawrangler
