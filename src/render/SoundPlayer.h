// Plays one of the program's built-in wave sounds in the background. The
// call returns at once; a new sound cuts off the one still playing.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

namespace seawrangler {

class SoundOutput;

class SoundPlayer {
public:
    // Create after the application object; the playback thread starts with
    // the first sound.
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the resource ":/<type>/<id>" and starts it. A missing resource,
    // a damaged image or no audio output leaves the program silent, without
    // a word.
    void PlayResourceSound(int id, const QString& type);

    // Whether a sound is audible right now.
    bool IsPlaying() const;
    // The wave image loaded last, held for as long as it may be playing.
    const QByteArray& SoundData() const { return soundData; }

private:
    void StartThread();
    void StopSound();
    void StartSound();

    QByteArray soundData;
    // The sink is fed from timers; on its own thread the sound goes on while
    // the game's thread is held by the explosion's pauses.
    QThread playbackThread_;
    std::unique_ptr<QObject> playbackContext_;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace seawrangler
