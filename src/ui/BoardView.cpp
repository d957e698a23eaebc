// The names of what a square shows, and the record of what changed.
#include "ui/BoardView.h"

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

// Keeps a board's shown state and turns it into spoken names. Drawing code converts a cell kind or
// direction to a SquareShows and notes it; a note that differs from the last sets the square's
// changed mark. Once the picture is refreshed, BoardBox takes the marked squares to have them
// named anew.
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

SquareShows ArrowShowing(Direction d) {
    switch (d) {
    case Direction::Left: return SquareShows::ArrowLeft;
    case Direction::Up: return SquareShows::ArrowUp;
    case Direction::Right: return SquareShows::ArrowRight;
    case Direction::Down: return SquareShows::ArrowDown;
    case Direction::None: break;
    }
    return SquareShows::Water;  // no heading: the arrow tile is plain water
}

std::optional<SquareShows> ShowsOfKind(CellKind kind) {
    switch (kind) {
    case kindWater: return SquareShows::Water;
    case kindFire: return SquareShows::Hit;
    case kindUnknown: return SquareShows::Unknown;
    // No value means nothing to note, so DrawBoard leaves the square's earlier name standing.
    case kindHit:
    case kindNone: return std::nullopt;
    // Any kind not listed above counts as a ship piece, so a new kind that is something else needs
    // its own case.
    default: return SquareShows::Ship;
    }
}

QString AccessibleSquareName(Coord square, SquareShows shows) {
    return SquareName(square) + QStringLiteral(", ") + ShowsText(shows);
}

void BoardView::Note(Coord square, SquareShows shows) {
    // Nothing checks the range: both coordinates must lie in 1 to kBoardSize. With ten squares to
    // a row, C4 becomes 3 * 10 + 2 = 32.
    const int i = Index(square);
    // Redrawing the same thing sets no mark. Squares start as Unknown, the enum's first value, so
    // noting Unknown on a fresh view reports nothing.
    if (shows_[i] == shows) return;
    shows_[i] = shows;
    // The mark stays even if a later note restores the old value before the squares are taken.
    changed_.set(i);
}

void BoardView::NoteAll(SquareShows shows) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) Note({x, y}, shows);
    }
}

std::vector<Coord> BoardView::TakeChanged() {
    std::vector<Coord> squares;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (changed_.test(Index({x, y}))) squares.push_back({x, y});
        }
    }
    // Clearing the marks makes each change reported once, so a second taker would find nothing.
    changed_.reset();
    return squares;
}

}  // namespace seawrangler
