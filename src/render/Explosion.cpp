// The explosion animation. Frames are not separated by fresh water: each one
// clears only the pixels under its own mask, so earlier frames show around it.
#include "render/Explosion.h"

#include <chrono>
#include <thread>
#include <utility>

#include "art/ExplosionArt.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/MaskedSprite.h"

namespace seawrangler {

void SleepThread(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Explosion::Explosion(const ImageHolders& holders, PlaySoundFunction playSound, PauseFunction pause)
    : holders_(holders), playSound_(std::move(playSound)), pause_(std::move(pause)) {}

void Explosion::ShowExplosion(Coord square, Picture& picture) {
    // Shown only with the first frame, by its refresh.
    CopyTile(square, picture, holders_.picWater);
    playSound_(kExplosionSoundId, kExplosionSoundType);
    const QPoint topLeft = SquareTopLeft(square);
    for (int frame = 1; frame <= art::kExplosionFrames; ++frame) {
        DrawFrame(frame, topLeft, picture);
        picture.Refresh();
        pause_(kExplosionFramePauseMs);
    }
}

// Frame i sits in column i of the strip.
void Explosion::DrawFrame(int frame, QPoint topLeft, Picture& picture) const {
    DrawMaskedSprite(picture, topLeft, holders_.picExplosion, QPoint(kTile * (frame - 1), 0));
}

}  // namespace seawrangler
