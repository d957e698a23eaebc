// The sounds' way to the sound server, one at a time, on the sound thread. The
// connection is kept between sounds and made afresh after it failed, so a
// restarted server is found by the next sound; each sound has a stream of its
// own, which leaves the server when the sound is over, cut off or given up.
// So the game never holds more than one connection and one stream, whatever
// the server does.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/ServerLink.h"
#include "sound/WaveImage.h"

namespace seawrangler {

// One sound, as the window's thread hands it over.
struct Sound {
    std::uint64_t number = 0;  // counted by the window's thread
    StreamFormat format;
    std::vector<char> samples;
    std::chrono::steady_clock::time_point hitAt;
};

// How a sound ended.
enum class PlaybackEnd { Heard, NoStream, CutOff, FellBehind, StreamFailed };

using PlaybackEndFunction = std::function<void(PlaybackEnd end, const std::string& whyNot)>;
// The sound thread's sense of time; tests pass a clock of their own.
using PlaybackClock = std::function<std::chrono::steady_clock::time_point()>;

class Playback : public LinkEvents {
public:
    // A sound this far behind its hit is given up: a server that stalled and
    // came back must not play an explosion long over. A server that is only
    // slow to link a new stream to its output, as PipeWire's may be on a busy
    // machine, is let in well before.
    static constexpr std::chrono::seconds kMostBehind{2};
    // How often, while a sound is on its way, Check must be called.
    static constexpr std::chrono::milliseconds kCheckEvery{50};

    // The wave's samples as the server is sent them.
    static StreamFormat StreamFormatOf(const WaveImage& wave);
    static std::vector<char> StreamSamples(const WaveImage& wave, const char* samples);

    Playback(NewLinkFunction newLink, PlaybackEndFunction soundEnded,
             PlaybackClock clock = std::chrono::steady_clock::now);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Cuts off the sound before, if any, and starts this one.
    void Start(Sound sound);
    void Stop();
    // Gives the sound up if it fell too far behind its hit.
    void Check();

    bool HasSound() const { return sound_.has_value(); }
    // The number of the sound the server has let in, while it plays.
    std::optional<std::uint64_t> PlayingSound() const;

    void OnConnected() override;
    void OnConnectionLost(const std::string& why) override;
    void OnStreamReady() override;
    void OnStreamFailed(const std::string& why) override;
    void OnWritable(std::size_t bytes) override;
    void OnDrained() override;

private:
    enum class LinkState { None, Connecting, Connected, Lost };
    enum class StreamState { None, Opening, Open, Draining };

    void Connect();
    void OpenStream();
    void EndSound(PlaybackEnd end, const std::string& whyNot);

    NewLinkFunction newLink_;
    PlaybackEndFunction soundEnded_;
    PlaybackClock clock_;
    std::unique_ptr<ServerLink> link_;
    LinkState linkState_ = LinkState::None;
    StreamState streamState_ = StreamState::None;
    std::optional<Sound> sound_;
    std::size_t sent_ = 0;  // bytes of the sound written to its stream
};

}  // namespace seawrangler
