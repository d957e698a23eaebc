// One board picture and the record of what each of its squares shows. Every
// drawing that changes a square goes through here, so the record is written
// where the square is drawn and cannot fall behind the picture. Marks drawn
// over a square for the pointer (the frame, the crosshair) change nothing
// that it shows and are drawn on the picture itself.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "core/Board.h"
#include "core/Coord.h"
#include "render/Explosion.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"
#include "render/ShipSprites.h"

namespace seawrangler {

enum class SquareShows {
    Unknown,
    Water,
    Ship,
    Anchor,  // the end piece of the ship being laid
    Hit,
    Sunk,
    ArrowLeft,
    ArrowUp,
    ArrowRight,
    ArrowDown,
};

class ShownBoard {
public:
    // shipShows says what a ship piece in its normal colours stands for on
    // this board: on the player's board a ship, on the computer's board a
    // sunk ship, the only kind of ship it ever shows.
    ShownBoard(Picture& picture, ImageHolders& holders, SquareShows shipShows);
    ShownBoard(const ShownBoard&) = delete;
    ShownBoard& operator=(const ShownBoard&) = delete;

    // For the pointer's marks and for presenting.
    Picture& Image() { return picture_; }
    const Picture& Image() const { return picture_; }

    SquareShows At(Coord square) const { return shows_[Index(square)]; }
    // The squares whose showing changed since the last call, row by row.
    std::vector<Coord> TakeChanged();

    // The drawing operations of the board drawing, each with what it shows.
    void DrawEmpty(int tileCode);
    void DrawAll(const Board& board);
    void DrawSquareOf(Coord square, const Board& board);
    void DrawWater(Coord square);
    void DrawArrow(Coord square, Direction direction);
    void DrawAnchorPiece(Coord square, Direction heading, ShipPiece piece);
    void DrawShipSquare(Coord square, const Board& fleet, bool grayed);
    void ShowExplosion(Coord square, Explosion& explosion);
    void Refresh() { picture_.Refresh(); }

private:
    static int Index(Coord square) { return (square.y - 1) * kBoardSize + (square.x - 1); }
    void Note(Coord square, SquareShows shows);
    // What DrawSquare draws for kind; a hit keeps what lies on it.
    void NoteKind(Coord square, CellKind kind);

    Picture& picture_;
    ImageHolders& holders_;
    SquareShows shipShows_;
    std::array<SquareShows, kBoardSize * kBoardSize> shows_{};
    std::bitset<kBoardSize * kBoardSize> changed_;
};

}  // namespace seawrangler
