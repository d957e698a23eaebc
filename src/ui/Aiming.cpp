// The crosshair and the frame on the computer's board, step by step.
#include "ui/Aiming.h"

#include <QPoint>

#include "render/BoardGeometry.h"
#include "render/MaskedSprite.h"
#include "ui/PointerFeedback.h"

namespace seawrangler {
namespace {

const QPoint kCrosshairSprite(0, 0);  // in picDoel, its mask one tile below

}  // namespace

Aiming::Aiming(GameState& state, PictureDisplay& display, QLabel& lblPositionC)
    : state_(state), display_(display), lblPositionC_(lblPositionC) {}

void Aiming::MouseDown(int x, int y) {
    state_.computerButtonDown = true;
    const std::optional<Coord> square = ShowPressedSquare(lblPositionC_, x, y);
    if (!square) return;
    // Frames unknown and missed squares, over the crosshair if it lies there;
    // a hit gets nothing.
    if (AimingOn()) Mark(*square);
}

void Aiming::MouseMove(int x, int y) {
    if (!OverGrid(x, y)) {
        Restore(state_.computerPointerSquare);
        lblPositionC_.setText(kBarePositionCaption);
        state_.computerPointerSquare.x = kNoSquare.x;
        return;
    }
    const Coord square = PixelToSquare(x, y);
    if (SameSquare(state_.computerPointerSquare, square)) return;
    lblPositionC_.setText(PositionCaption(square));
    if (!AimingOn()) return;

    Restore(state_.computerPointerSquare);
    if (state_.playerShots.Kind(square) == kindUnknown) {
        DrawCrosshair(square);
        if (state_.computerButtonDown) Mark(square);
        state_.computerMarkShown = true;
        picComputer().Refresh();
    }
    // Also a square fired at already: the click must find it and do nothing.
    state_.computerPointerSquare = square;
}

void Aiming::MouseUp() {
    Restore(state_.computerPointerSquare);
    state_.computerButtonDown = false;
}

void Aiming::DrawCrosshair(Coord square) {
    DrawMaskedSprite(picComputer(), SquareTopLeft(square), display_.Holders().picDoel,
                     kCrosshairSprite);
}

void Aiming::Mark(Coord square) {
    MarkSquare(square, state_.playerShots, picComputer(), state_.computerPointerSquare,
               state_.computerMarkShown);
}

void Aiming::Restore(Coord square) {
    RestoreSquare(state_.computerMarkShown, square, state_.playerShots, picComputer(),
                  display_.Holders());
}

}  // namespace seawrangler
