// Plays one of the program's built-in wave sounds in the background. The
// call returns at once; a new sound cuts off the one still playing.
#pragma once

#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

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
    void Stop();
    std::unique_ptr<QAudioSink> TakeStoppedSink();
    void Start();
    void ReleaseWhenDone(QAudio::State state);

    QByteArray soundData;
    std::unique_ptr<QAudioSink> sink_;
};

// Ends the process with the given status, to be called once the window, the
// sound player and the application object are gone. Qt 6.4 tears its own
// PulseAudio connection down in a static destructor, after main, without
// holding the lock of the connection's thread, and that thread now and then
// trips over it and aborts the exiting program. Nothing of ours is left to
// tear down by then, so the process ends without those destructors.
[[noreturn]] void ExitWithoutAudioTeardown(int status);

// Hands all the samples to the sound server's device, a write at a time for
// as long as it takes some; false unless it took every byte.
bool WriteWholeSound(QIODevice& server, const char* samples, qint64 length);

}  // namespace seawrangler
