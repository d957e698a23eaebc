// Each drawing passed on to the board drawing, and what it put on the square
// noted with it.
#include "render/ShownBoard.h"

#include "render/BoardDrawing.h"

namespace seawrangler {
namespace {

SquareShows ArrowShows(Direction d) {
    switch (d) {
    case Direction::Left: return SquareShows::ArrowLeft;
    case Direction::Up: return SquareShows::ArrowUp;
    case Direction::Right: return SquareShows::ArrowRight;
    case Direction::Down: return SquareShows::ArrowDown;
    case Direction::None: break;
    }
    return SquareShows::Water;  // no heading: the arrow tile is plain water
}

}  // namespace

// Both references are kept, not copied, so the picture and the holders must outlive this object.
// Every square starts recorded as Unknown with no change pending, so noting Unknown on a fresh
// board reports nothing.
ShownBoard::ShownBoard(Picture& picture, ImageHolders& holders, SquareShows shipShows)
    : picture_(picture), holders_(holders), shipShows_(shipShows) {}

// Reading also clears the marks, so two callers would each miss what the other took. A square that
// went from Water to Hit and back to Water between calls is still listed, once.
std::vector<Coord> ShownBoard::TakeChanged() {
    std::vector<Coord> squares;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (changed_.test(Index({x, y}))) squares.push_back({x, y});
        }
    }
    changed_.reset();
    return squares;
}

void ShownBoard::DrawEmpty(int tileCode) {
    seawrangler::DrawEmptyBoard(picture_, tileCode, holders_);
    if (tileCode != kindWater && tileCode != kindUnknown) return;  // the squares stay as they were
    for (int y = 1; y <= kBoardSize; ++y) {
        // The cast is sound because the check above lets just two codes through, both of them cell
        // kinds.
        for (int x = 1; x <= kBoardSize; ++x) NoteKind({x, y}, static_cast<CellKind>(tileCode));
    }
}

void ShownBoard::DrawAll(const Board& board) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) NoteKind({x, y}, board.Kind({x, y}));
    }
    seawrangler::DrawBoard(board, picture_, holders_);
}

void ShownBoard::DrawSquareOf(Coord square, const Board& board) {
    NoteKind(square, board.Kind(square));
    DrawSquare(square, picture_, board, holders_);
}

void ShownBoard::DrawWater(Coord square) {
    Note(square, SquareShows::Water);
    CopyTile(square, picture_, holders_.picWater);
}

void ShownBoard::DrawArrow(Coord square, Direction direction) {
    Note(square, ArrowShows(direction));
    CopyTile(square, picture_, holders_.Arrow(direction));
}

void ShownBoard::DrawAnchorPiece(Coord square, Direction heading, ShipPiece piece) {
    Note(square, SquareShows::Anchor);
    DrawShipPiece(picture_, square, heading, piece, /*grayed=*/false, holders_);
}

void ShownBoard::DrawShipSquare(Coord square, const Board& fleet, bool grayed) {
    Note(square, grayed ? SquareShows::Hit : shipShows_);
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    seawrangler::DrawShipSquare(square, picture_, fleet, grayed, holders_);
}

void ShownBoard::ShowExplosion(Coord square, Explosion& explosion) {
    Note(square, SquareShows::Hit);
    explosion.ShowExplosion(square, picture_);
}

// Coordinates run from 1 to kBoardSize and are not checked here; {1, 1} gives index 0 and {3, 2}
// gives kBoardSize + 2. Repeating what a square already shows sets no mark, so redrawing an
// unchanged board reports no squares.
void ShownBoard::Note(Coord square, SquareShows shows) {
    const int i = Index(square);
    if (shows_[i] == shows) return;
    shows_[i] = shows;
    changed_.set(i);
}

// kindHit and kindNone leave the record alone, so a square noted as Ship stays Ship. Kinds without
// a case of their own count as ship codes and take this board's shipShows_.
void ShownBoard::NoteKind(Coord square, CellKind kind) {
    switch (kind) {
    case kindWater: Note(square, SquareShows::Water); return;
    case kindFire: Note(square, SquareShows::Hit); return;
    case kindUnknown: Note(square, SquareShows::Unknown); return;
    case kindHit:
    case kindNone: return;
    default: Note(square, shipShows_); return;
    }
}

}  // namespace seawrangler
