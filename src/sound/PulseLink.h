// The connection to the sound server on libpulse's asynchronous API, which
// PipeWire's PulseAudio server answers too: a context, and at most one
// playback stream on it. Nothing here waits for the server; its answers come
// through the main loop the link was made on. Built into the sound sink
// module.
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/stream.h>

#include <memory>

#include "sound/ServerLink.h"

namespace seawrangler {

class PulseLink : public ServerLink {
public:
    // Starts connecting to the server that the environment names, or the
    // session's own, and never starts one: that would hold the sound thread
    // for as long as the new server takes to come up.
    static std::unique_ptr<ServerLink> Connect(pa_mainloop_api* loop, LinkEvents& events,
                                               std::string& whyNot);
    ~PulseLink() override;
    PulseLink(const PulseLink&) = delete;
    PulseLink& operator=(const PulseLink&) = delete;

    bool OpenStream(const StreamFormat& format, std::string& whyNot) override;
    void Write(const char* bytes, std::size_t length) override;
    void Drain() override;
    void CloseStream() override;
    std::chrono::microseconds Played() const override;
    void AskPlayed() override;

private:
    PulseLink(pa_context* context, LinkEvents& events);

    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnStreamWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void OnDrained(pa_stream* stream, int success, void* self);
    static void OnPlayedKnown(pa_stream* stream, int success, void* self);
    // What the server says about a stream closed since is not listened to.
    void ForgetStream();
    std::string ServerError() const;

    pa_context* context_;
    LinkEvents& events_;
    pa_stream* stream_ = nullptr;
    bool askingPlayed_ = false;  // one question at a time, however long the server takes
};

}  // namespace seawrangler
