// The explosion on a square the player has hit: water, the sound, then nine
// frames drawn one over another with short pauses that hold the thread.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler {

// The integer nearest 500 / 9: the nine frames take about half a second.
inline constexpr int kExplosionFramePauseMs = 56;
inline constexpr int kExplosionSoundId = 101;
inline constexpr const char* kExplosionSoundType = "WAVE";

// Waits between frames; tests pass one that only records.
using PauseFunction = std::function<void(int milliseconds)>;
// Starts a built-in sound by resource number and type and returns at once;
// in the program, SoundPlayer::PlayResourceSound.
using PlaySoundFunction = std::function<void(int id, const QString& type)>;

// The real pause: sleeps the calling thread.
void SleepThread(int milliseconds);

class Explosion {
public:
    Explosion(const ImageHolders& holders, PlaySoundFunction playSound,
              PauseFunction pause = SleepThread);

    // Leaves the last frame on the square; the sound plays on after return.
    void ShowExplosion(Coord square, Picture& picture);

private:
    void DrawFrame(int frame, QPoint topLeft, Picture& picture) const;

    const ImageHolders& holders_;
    PlaySoundFunction playSound_;
    PauseFunction pause_;
};

}  // namespace seawrangler
