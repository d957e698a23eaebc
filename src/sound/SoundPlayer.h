// Plays one of the program's built-in wave sounds in the background. The
// call returns at once; a new sound cuts off the one still playing.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "sound/SoundOutput.h"

namespace seawrangler {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the resource ":/<type>/<id>" and starts it. A missing resource,
    // a damaged image or no audio output leaves the program silent, and
    // says why under seawrangler.sound, at the level of information.
    void PlayResourceSound(int id, const QString& type);

    // Whether a sound is being played right now; a sound just started is
    // not, until the server has let it in.
    bool IsPlaying() const;
    // The wave image loaded last.
    const QByteArray& SoundData() const { return soundData; }

private:
    SoundOutput* Output();
    static std::unique_ptr<SoundOutput> LoadOutput();

    QByteArray soundData;
    std::unique_ptr<SoundOutput> output_;
    bool outputMissing_ = false;
};

}  // namespace seawrangler
