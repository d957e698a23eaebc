// The context and the stream, named so that a desktop's mixer lists the sound
// by the game's name and icon. The stream takes the server's own buffering,
// as the desktop's player does. A sound cut off or given up leaves the server
// at once all the same, since its stream is deleted, with what the server
// still holds of it.
#include "sound/PulseLink.h"

#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>

#include <cstdint>

namespace seawrangler {
namespace {

constexpr const char* kApplicationName = "Seawrangler";
constexpr const char* kApplicationIcon = SEAWRANGLER_APP_ID;
constexpr const char* kMediaRole = "game";
constexpr const char* kStreamName = "Explosion";
// A buffer metric of (uint32_t) -1 leaves its value to the server.
constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);

// The wave image's reader lets only these widths through.
pa_sample_format_t PulseFormatOf(int bitsPerSample) {
    switch (bitsPerSample) {
        case 16: return PA_SAMPLE_S16LE;
        case 24: return PA_SAMPLE_S24LE;
        case 32: return PA_SAMPLE_S32LE;
        default: return PA_SAMPLE_INVALID;  // which the server refuses
    }
}

using Proplist = std::unique_ptr<pa_proplist, decltype(&pa_proplist_free)>;

Proplist NewProplist() { return {pa_proplist_new(), &pa_proplist_free}; }

// The operation goes on, and its answer comes, without the link's hold on it.
void LetGo(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

}  // namespace

std::unique_ptr<ServerLink> PulseLink::Connect(pa_mainloop_api* loop, LinkEvents& events,
                                              std::string& whyNot) {
    const Proplist properties = NewProplist();
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_NAME, kApplicationName);
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ICON_NAME, kApplicationIcon);
    pa_context* context = pa_context_new_with_proplist(loop, kApplicationName, properties.get());
    if (!context) {
        whyNot = "no context for the sound server";
        return nullptr;
    }
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        whyNot = pa_strerror(pa_context_errno(context));
        pa_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<ServerLink>(new PulseLink(context, events));
}

PulseLink::PulseLink(pa_context* context, LinkEvents& events) : context_(context), events_(events) {
    pa_context_set_state_callback(context_, OnContextState, this);
}

// Disconnecting cancels every operation still waiting for its answer.
PulseLink::~PulseLink() {
    ForgetStream();
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
}

bool PulseLink::OpenStream(const StreamFormat& format, std::string& whyNot) {
    ForgetStream();
    pa_sample_spec samples{};
    samples.format = PulseFormatOf(format.bitsPerSample);
    samples.rate = static_cast<std::uint32_t>(format.sampleRate);
    samples.channels = static_cast<std::uint8_t>(format.channels);
    const Proplist properties = NewProplist();
    pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, kMediaRole);
    stream_ = pa_stream_new_with_proplist(context_, kStreamName, &samples, nullptr, properties.get());
    if (!stream_) {
        whyNot = ServerError();
        return false;
    }
    pa_stream_set_state_callback(stream_, OnStreamState, this);
    pa_stream_set_write_callback(stream_, OnStreamWritable, this);
    // Without buffer metrics libpulse asks for 250 ms of its own, which
    // PulseAudio's null sink starts some 0.8 s late; every field left to the
    // server is what the desktop's player asks for.
    pa_buffer_attr serverChosen{};
    serverChosen.maxlength = serverChosen.tlength = serverChosen.prebuf = serverChosen.minreq =
        serverChosen.fragsize = kServerChooses;
    if (pa_stream_connect_playback(stream_, nullptr, &serverChosen, PA_STREAM_NOFLAGS, nullptr,
                                   nullptr) < 0) {
        whyNot = ServerError();
        ForgetStream();
        return false;
    }
    return true;
}

void PulseLink::Write(const char* bytes, std::size_t length) {
    pa_stream_write(stream_, bytes, length, nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseLink::Drain() { LetGo(pa_stream_drain(stream_, OnDrained, this)); }

void PulseLink::CloseStream() {
    if (stream_) pa_stream_disconnect(stream_);
    ForgetStream();
}

// Without interpolation, the time stays where the server's last answer put
// it: a server that stopped answering has played nothing more.
std::chrono::microseconds PulseLink::Played() const {
    pa_usec_t played = 0;
    if (!stream_ || pa_stream_get_time(stream_, &played) < 0) return {};
    return std::chrono::microseconds(played);
}

void PulseLink::AskPlayed() {
    if (!stream_ || askingPlayed_) return;
    pa_operation* question = pa_stream_update_timing_info(stream_, OnPlayedKnown, this);
    askingPlayed_ = question != nullptr;
    LetGo(question);
}

void PulseLink::OnContextState(pa_context* context, void* self) {
    auto& link = *static_cast<PulseLink*>(self);
    switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: link.events_.OnConnected(); return;
        case PA_CONTEXT_FAILED:
            link.ForgetStream();
            link.events_.OnConnectionLost(link.ServerError());
            return;
        default: return;
    }
}

void PulseLink::OnStreamState(pa_stream* stream, void* self) {
    auto& link = *static_cast<PulseLink*>(self);
    if (stream != link.stream_) return;
    switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY: link.events_.OnStreamReady(); return;
        case PA_STREAM_FAILED: {
            const std::string why = link.ServerError();
            link.ForgetStream();
            link.events_.OnStreamFailed(why);
            return;
        }
        default: return;
    }
}

void PulseLink::OnStreamWritable(pa_stream* stream, std::size_t bytes, void* self) {
    auto& link = *static_cast<PulseLink*>(self);
    if (stream == link.stream_) link.events_.OnWritable(bytes);
}

void PulseLink::OnDrained(pa_stream* stream, int success, void* self) {
    auto& link = *static_cast<PulseLink*>(self);
    if (stream == link.stream_ && success) link.events_.OnDrained();
}

void PulseLink::OnPlayedKnown(pa_stream* stream, int, void* self) {
    auto& link = *static_cast<PulseLink*>(self);
    if (stream == link.stream_) link.askingPlayed_ = false;
}

void PulseLink::ForgetStream() {
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    askingPlayed_ = false;
}

std::string PulseLink::ServerError() const { return pa_strerror(pa_context_errno(context_)); }

}  // namespace seawrangler
