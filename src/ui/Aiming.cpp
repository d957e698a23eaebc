// The crosshair and the frame on the computer's board, step by step.
#include "ui/Aiming.h"

#include <QPoint>

#include "render/BoardGeometry.h"
#include "render/MaskedSprite.h"

namespace seawrangler {
namespace {

const QPoint kCrosshairSprite(0, 0);  // in picDoel, its mask one tile below

}  // namespace

Aiming::Aiming(const GameState& state, PictureDisplay& display, Label& lblPositionC)
    : state_(state),
      display_(display),
      pointer_(state.playerShots, display.Shown(BoardSide::Computer), lblPositionC) {}

void Aiming::MouseDown(int x, int y) {
    const std::optional<Coord> square = pointer_.ShowPressedSquare(x, y);
    if (!square) return;
    // Frames unknown and missed squares, over the crosshair if it lies there;
    // a hit gets nothing.
    if (AimingOn()) pointer_.MarkSquare(*square);
}

void Aiming::MouseMove(int x, int y) {
    const std::optional<Coord> moved = pointer_.MoveToNewSquare(x, y);
    if (!moved) return;
    const Coord square = *moved;
    if (!AimingOn()) return;

    pointer_.RestoreSquare(pointer_.Square());
    if (state_.playerShots.Kind(square) == kindUnknown) {
        DrawCrosshair(square);
        if (pointer_.ButtonDown()) pointer_.MarkSquare(square);
        pointer_.NoteDrawnOver();  // the crosshair goes as the mark does
        picComputer().Refresh();
    }
    // Also a square fired at already: the click must find it and do nothing.
    pointer_.SettleOn(square);
}

void Aiming::MouseUp() { pointer_.Release(); }

void Aiming::DrawCrosshair(Coord square) {
    DrawMaskedSprite(picComputer(), SquareTopLeft(square), display_.Holders().picDoel,
                     kCrosshairSprite);
}

}  // namespace seawrangler
