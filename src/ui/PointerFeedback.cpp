// The pointer operations both boards share, and the mark's one-pixel frame.
#include "ui/PointerFeedback.h"

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

const QColor kMarkColor(0, 0, 0);
constexpr int kMarkFar = kTile - 1;  // the frame's right and bottom edge, from the square's start

}  // namespace

bool OverGrid(int x, int y) {
    // The first pitch on each axis is the label band, so the squares that PixelToSquare gives
    // count from 1: x from kSquarePitch to 2 * kSquarePitch - 1 gives column 1.
    return x >= kSquarePitch && x < kBoardPixels && y >= kSquarePitch && y < kBoardPixels;
}

Coord PixelToSquare(int x, int y) { return {x / kSquarePitch, y / kSquarePitch}; }

QString PositionCaption(Coord square) {
    return kBarePositionCaption + u' ' + SquareName(square);
}

PointerFeedback::PointerFeedback(const Board& board, ShownBoard& shown, Label& positionLabel)
    : board_(board), shown_(shown), positionLabel_(positionLabel) {}

// Leaves square_ and the mark as they are; only the label and the button flag change.
std::optional<Coord> PointerFeedback::ShowPressedSquare(int x, int y) {
    buttonDown_ = true;
    if (!OverGrid(x, y)) {
        positionLabel_.SetCaption(kBarePositionCaption);
        return std::nullopt;
    }
    const Coord square = PixelToSquare(x, y);
    positionLabel_.SetCaption(PositionCaption(square));
    return square;
}

std::optional<Coord> PointerFeedback::MoveToNewSquare(int x, int y) {
    if (!OverGrid(x, y)) {
        // Must come before square_ loses its x, which says where the mark lies. Further moves off
        // the grid find the flag cleared and redraw nothing.
        RestoreSquare(square_);
        positionLabel_.SetCaption(kBarePositionCaption);
        square_.x = kNoSquare.x;
        return std::nullopt;
    }
    const Coord square = PixelToSquare(x, y);
    // Leaving from {3, 4} stored {-1, 4}, so coming back to {3, 4} counts as a new square. Until
    // SettleOn or MarkSquare, square_ keeps the old square, which the caller can still restore.
    if (square_ == square) return std::nullopt;
    positionLabel_.SetCaption(PositionCaption(square));
    return square;
}

void PointerFeedback::MarkSquare(Coord square) {
    const CellKind kind = board_.Kind(square);
    if (kind != kindUnknown && kind != kindWater) {
        // square_ is not updated on this path, and an earlier mark loses its flag without being
        // redrawn, so restore that one first.
        markShown_ = false;
        return;
    }
    // Each LineTo leaves out its end point, so every pixel of the outline,
    // the corners included, is drawn once.
    Picture& picture = shown_.Image();
    const QPoint topLeft = SquareTopLeft(square);
    const Pen previous = picture.SelectPen(Pen{kMarkColor});
    picture.MoveTo(topLeft.x(), topLeft.y());
    picture.LineTo(topLeft.x() + kMarkFar, topLeft.y());
    picture.LineTo(topLeft.x() + kMarkFar, topLeft.y() + kMarkFar);
    picture.LineTo(topLeft.x(), topLeft.y() + kMarkFar);
    picture.LineTo(topLeft.x(), topLeft.y());
    picture.SelectPen(previous);
    picture.Refresh();
    square_ = square;
    markShown_ = true;
}

void PointerFeedback::RestoreSquare(Coord square) {
    if (!markShown_) return;
    shown_.DrawSquareOf(square, board_);
    shown_.Refresh();
    markShown_ = false;
}

void PointerFeedback::Release() {
    // square_ stays, so a move within the same square afterwards reports nothing new.
    RestoreSquare(square_);
    buttonDown_ = false;
}

}  // namespace seawrangler
