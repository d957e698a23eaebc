// The pointer operations both boards share, and the mark's one-pixel frame.
#include "ui/PointerFeedback.h"

#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

const QColor kMarkColor(0, 0, 0);
constexpr int kMarkFar = kTile - 1;  // the frame's right and bottom edge, from the square's start

}  // namespace

bool OverGrid(int x, int y) {
    return x >= kSquarePitch && x < kBoardPixels && y >= kSquarePitch && y < kBoardPixels;
}

Coord PixelToSquare(int x, int y) { return {x / kSquarePitch, y / kSquarePitch}; }

bool SameSquare(Coord a, Coord b) { return a.x == b.x && a.y == b.y; }

QString PositionCaption(Coord square) {
    const QChar column(u'A' + (square.x - 1));
    return kBarePositionCaption + u' ' + column + QString::number(square.y);
}

std::optional<Coord> ShowPressedSquare(QLabel& positionLabel, int x, int y) {
    if (!OverGrid(x, y)) {
        positionLabel.setText(kBarePositionCaption);
        return std::nullopt;
    }
    const Coord square = PixelToSquare(x, y);
    positionLabel.setText(PositionCaption(square));
    return square;
}

void MarkSquare(Coord square, const Board& board, Picture& picture, Coord& pointerSquare,
                bool& markShown) {
    const CellKind kind = board.Kind(square);
    if (kind != kindUnknown && kind != kindWater) {
        markShown = false;
        return;
    }
    // Each LineTo leaves out its end point, so every pixel of the outline,
    // the corners included, is drawn once.
    const QPoint topLeft = SquareTopLeft(square);
    const Pen previous = picture.SelectPen(Pen{kMarkColor});
    picture.MoveTo(topLeft.x(), topLeft.y());
    picture.LineTo(topLeft.x() + kMarkFar, topLeft.y());
    picture.LineTo(topLeft.x() + kMarkFar, topLeft.y() + kMarkFar);
    picture.LineTo(topLeft.x(), topLeft.y() + kMarkFar);
    picture.LineTo(topLeft.x(), topLeft.y());
    picture.SelectPen(previous);
    picture.Refresh();
    pointerSquare = square;
    markShown = true;
}

void RestoreSquare(bool& markShown, Coord square, const Board& board, Picture& picture,
                   ImageHolders& holders) {
    if (!markShown) return;
    DrawSquare(square, picture, board, holders);
    picture.Refresh();
    markShown = false;
}

}  // namespace seawrangler
