// Plays one of the program's built-in wave sounds in the background. The
// call returns at once; a new sound cuts off the one still playing.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "render/SoundOutput.h"

namespace seawrangler {

class SoundPlayer {
public:
    // Create after the application object.
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the resource ":/<type>/<id>" and starts it. A missing resource,
    // a damaged image or no audio output leaves the program silent, without
    // a word.
    void PlayResourceSound(int id, const QString& type);

    // Whether a sound is being played right now.
    bool IsPlaying() const;
    // The wave image loaded last.
    const QByteArray& SoundData() const { return soundData; }

private:
    SoundOutput* Output();

    QByteArray soundData;
    std::unique_ptr<SoundOutput> output_;
    bool outputMissing_ = false;
};

// Ends the process with the given status, to be called once the window, the
// sound player and the application object are gone. Qt 6.4 tears its own
// PulseAudio connection down in a static destructor, after main, without
// holding the lock of the connection's thread, and that thread now and then
// trips over it and aborts the exiting program. Nothing of ours is left to
// tear down by then, so the process ends without those destructors.
[[noreturn]] void ExitWithoutAudioTeardown(int status);

}  // namespace seawrangler
