// One sound on its way to the sound server, delivered by a worker thread of
// its own: the window's thread only starts it and may cut it off, so a server
// that hangs stalls that worker and never the window.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/WaveImage.h"

namespace seawrangler {

// Signed little-endian PCM, as the server is sent it.
struct StreamFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;

    int BytesPerSecond() const { return sampleRate * channels * bitsPerSample / 8; }
};

// A playback stream on the server, as the worker uses it. Every call may
// block for as long as the server takes to answer.
class ServerStream {
public:
    virtual ~ServerStream() = default;  // closing the stream drops what it still holds
    // Waits while the server's buffer is full; false when the stream failed.
    virtual bool Write(const char* bytes, std::size_t length) = 0;
    // Waits until the server has played all that was written; false when the
    // stream failed.
    virtual bool Drain() = 0;
};

// A new stream of the format, or nothing, and then whyNot says why.
using OpenStreamFunction =
    std::function<std::unique_ptr<ServerStream>(const StreamFormat&, std::string& whyNot)>;

// How a delivery ended.
enum class PlaybackEnd { Heard, NoStream, CutOff, FellBehind, StreamFailed };

// The worker's sense of time; tests pass a clock of their own.
using PlaybackClock = std::function<std::chrono::steady_clock::time_point()>;

class Playback {
public:
    // A sound this far behind its hit is given up: a server that stalled and
    // came back must not play an explosion long over. A server that is only
    // slow to link a new stream to its output, as PipeWire's may be on a busy
    // machine, is let in well before.
    static constexpr std::chrono::seconds kMostBehind{2};
    // How much sound goes to the server a write: the worker looks whether
    // the sound was cut off between two.
    static constexpr std::chrono::milliseconds kStep{20};

    // The wave's samples as the server is sent them.
    static StreamFormat StreamFormatOf(const WaveImage& wave);
    static std::vector<char> StreamSamples(const WaveImage& wave, const char* samples);

    Playback(StreamFormat format, std::vector<char> samples,
             PlaybackClock clock = std::chrono::steady_clock::now);

    // On the worker: opens a stream and plays the sound into it, returning
    // once it has been heard, was cut off, fell behind or failed.
    PlaybackEnd Deliver(const OpenStreamFunction& openStream, std::string& whyNot);

    // From any thread.
    void CutOff() { cutOff_ = true; }
    bool IsConnecting() const { return stage_ == Stage::Connecting; }
    bool IsPlaying() const { return stage_ == Stage::Playing && !cutOff_; }

private:
    enum class Stage { Connecting, Playing, Over };

    PlaybackEnd PlayInto(ServerStream& stream, std::string& whyNot);
    // Whether the sound was cut off, or is now further behind its hit than
    // the part already sent lets it be.
    std::optional<PlaybackEnd> Interrupted(std::size_t bytesSent) const;

    StreamFormat format_;
    std::vector<char> samples_;
    PlaybackClock clock_;
    std::chrono::steady_clock::time_point startedAt_;
    std::atomic<bool> cutOff_ = false;
    std::atomic<Stage> stage_ = Stage::Connecting;
};

}  // namespace seawrangler
