// The sound server as Playback drives it: a connection, with at most one
// playback stream on it. Every call returns at once; the server's answers
// come back as calls of LinkEvents, on the same thread, never from inside a
// call of ServerLink.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace seawrangler {

// Signed little-endian PCM, as the server is sent it.
struct StreamFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;

    int BytesPerSecond() const { return sampleRate * channels * bitsPerSample / 8; }
};

class LinkEvents {
public:
    virtual ~LinkEvents() = default;
    virtual void OnConnected() = 0;
    // The connection failed or was lost, and its stream with it.
    virtual void OnConnectionLost(const std::string& why) = 0;
    virtual void OnStreamReady() = 0;
    virtual void OnStreamFailed(const std::string& why) = 0;
    // The stream takes that many more bytes now.
    virtual void OnWritable(std::size_t bytes) = 0;
    // All that was written to the stream has been played.
    virtual void OnDrained() = 0;
};

class ServerLink {
public:
    // Drops the connection, and the stream on it, at once.
    virtual ~ServerLink() = default;
    // Answered by OnStreamReady or OnStreamFailed; false, with whyNot, when
    // not even asked for.
    virtual bool OpenStream(const StreamFormat& format, std::string& whyNot) = 0;
    // No more than the last OnWritable offered.
    virtual void Write(const char* bytes, std::size_t length) = 0;
    // Answered by OnDrained.
    virtual void Drain() = 0;
    // The stream leaves the server, with all it still holds; no event of it
    // comes after.
    virtual void CloseStream() = 0;
    // How much of the open stream the server has played, as it said last;
    // AskPlayed asks it again.
    virtual std::chrono::microseconds Played() const = 0;
    virtual void AskPlayed() = 0;
};

// A new connection, reporting to events: answered by OnConnected or
// OnConnectionLost; nothing, with whyNot, when it could not even be tried.
using NewLinkFunction =
    std::function<std::unique_ptr<ServerLink>(LinkEvents& events, std::string& whyNot)>;

}  // namespace seawrangler
