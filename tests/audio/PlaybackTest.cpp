// The sounds' way to the server against a stand-in server and a clock of the
// test's own: what reaches the stream, when a sound is given up, and that the
// game never holds more than one connection and one stream, whatever the
// server does.
#include "sound/Playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <ostream>

namespace seawrangler {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Half a second of 16-bit mono at 8000 frames a second.
constexpr StreamFormat kFormat{8000, 1, 16};
constexpr std::size_t kSoundBytes = 8000;
constexpr std::size_t kServerAsks = 3000;  // bytes the stand-in takes at a time

std::vector<char> Samples() {
    std::vector<char> samples(kSoundBytes);
    std::iota(samples.begin(), samples.end(), 0);
    return samples;
}

// What the stand-in server holds and was sent. It outlives the links, which
// Playback drops when it is done with them.
struct StandInServer {
    bool refusesConnections = false;
    bool refusesStreams = false;
    int connectionsMade = 0;
    int connectionsHeld = 0;
    int mostConnectionsHeld = 0;
    int streamsHeld = 0;
    int mostStreamsHeld = 0;
    int streamsClosed = 0;
    std::vector<char> written;
    bool drainAsked = false;
    std::chrono::microseconds played{0};
    int playedAsked = 0;
    LinkEvents* events = nullptr;  // of the newest connection
    class StandInLink* link = nullptr;  // the newest
};

class StandInLink : public ServerLink {
public:
    StandInLink(StandInServer& server, LinkEvents& events) : server_(server), events_(events) {
        server_.mostConnectionsHeld = std::max(server_.mostConnectionsHeld, ++server_.connectionsHeld);
    }
    ~StandInLink() override {
        --server_.connectionsHeld;
        if (streamOpen_) --server_.streamsHeld;
    }

    bool OpenStream(const StreamFormat& format, std::string& whyNot) override {
        EXPECT_EQ(format.bitsPerSample, kFormat.bitsPerSample);
        if (server_.refusesStreams) {
            whyNot = "Invalid argument";
            return false;
        }
        streamOpen_ = true;
        streamLetIn_ = false;
        server_.mostStreamsHeld = std::max(server_.mostStreamsHeld, ++server_.streamsHeld);
        server_.written.clear();
        server_.drainAsked = false;
        return true;
    }
    void Write(const char* bytes, std::size_t length) override {
        EXPECT_TRUE(streamOpen_);
        server_.written.insert(server_.written.end(), bytes, bytes + length);
    }
    void Drain() override { server_.drainAsked = true; }
    void CloseStream() override {
        EXPECT_TRUE(streamLetIn_) << "libpulse cannot close a stream the server has not answered for";
        streamOpen_ = false;
        streamLetIn_ = false;
        --server_.streamsHeld;
        ++server_.streamsClosed;
    }
    std::chrono::microseconds Played() const override { return server_.played; }
    void AskPlayed() override { ++server_.playedAsked; }

    void LetStreamIn() {
        streamLetIn_ = true;
        events_.OnStreamReady();
    }
    // The server drops the stream on its own.
    void StreamFails(const std::string& why) {
        streamOpen_ = false;
        --server_.streamsHeld;
        events_.OnStreamFailed(why);
    }

private:
    StandInServer& server_;
    LinkEvents& events_;
    bool streamOpen_ = false;
    bool streamLetIn_ = false;
};

class PlaybackTest : public ::testing::Test {
protected:
    Clock::time_point now{};
    StandInServer server;
    std::vector<PlaybackEnd> ends;
    std::string lastWhyNot;
    Playback playback{
        [this](LinkEvents& events, std::string& whyNot) -> std::unique_ptr<ServerLink> {
            if (server.refusesConnections) {
                whyNot = "Connection refused";
                return nullptr;
            }
            ++server.connectionsMade;
            server.events = &events;
            auto link = std::make_unique<StandInLink>(server, events);
            server.link = link.get();
            return link;
        },
        [this](PlaybackEnd end, const std::string& whyNot) {
            ends.push_back(end);
            lastWhyNot = whyNot;
        },
        [this] { return now; }};

    void Hit(std::uint64_t number = 1) { playback.Start({number, kFormat, Samples(), now}); }

    // The server answers a new connection, then a new stream.
    void LetIn() {
        server.events->OnConnected();
        server.link->LetStreamIn();
    }

    void TakeAll() {
        while (!server.drainAsked) server.events->OnWritable(kServerAsks);
    }

    // Playback is checked as often as the sound thread does, over that long.
    void Wait(std::chrono::milliseconds span) {
        for (const auto end = now + span; now < end;) {
            now += Playback::kCheckEvery;
            playback.Check();
        }
    }
};

TEST_F(PlaybackTest, TheWholeSoundIsWrittenAsTheServerAsksAndEndsHeardWithItsStreamClosed) {
    Hit();
    LetIn();
    EXPECT_EQ(playback.PlayingSound(), 1u);
    TakeAll();
    EXPECT_EQ(server.written, Samples());
    EXPECT_EQ(server.streamsHeld, 1);  // until the server has played it all
    server.events->OnDrained();
    EXPECT_EQ(ends, std::vector{PlaybackEnd::Heard});
    EXPECT_EQ(server.streamsHeld, 0);
    EXPECT_EQ(server.connectionsHeld, 1);  // kept for the next sound
    EXPECT_FALSE(playback.HasSound());
    EXPECT_EQ(playback.PlayingSound(), std::nullopt);
}

TEST_F(PlaybackTest, TheNextSoundPlaysOnTheSameConnection) {
    Hit(1);
    LetIn();
    TakeAll();
    server.events->OnDrained();
    Hit(2);
    server.link->LetStreamIn();
    TakeAll();
    EXPECT_EQ(server.written, Samples());
    EXPECT_EQ(server.connectionsMade, 1);
    EXPECT_EQ(playback.PlayingSound(), 2u);
}

TEST_F(PlaybackTest, ASoundIsNotPlayingUntilTheServerHasLetItIn) {
    Hit();
    EXPECT_TRUE(playback.HasSound());
    EXPECT_EQ(playback.PlayingSound(), std::nullopt);
    server.events->OnConnected();
    EXPECT_EQ(playback.PlayingSound(), std::nullopt);
    server.link->LetStreamIn();
    EXPECT_EQ(playback.PlayingSound(), 1u);
}

// The server's part in a hit, and how the hit's sound ends, once Playback
// has been checked for longer than a sound may fall behind.
struct StallCase {
    const char* name;
    std::function<void(PlaybackTest&)> serverDoes;
    std::chrono::milliseconds givenUpAfter;  // from the hit
    std::chrono::microseconds played;
};

void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }

class PlaybackStallTest : public PlaybackTest, public ::testing::WithParamInterface<StallCase> {
public:
    void Connects() { server.events->OnConnected(); }
    void LetsIn() { LetIn(); }
    void TakesSome() {
        LetIn();
        server.events->OnWritable(kServerAsks);
    }
    void TakesAll() {
        LetIn();
        TakeAll();
    }
};

TEST_P(PlaybackStallTest, IsGivenUpWhenMoreThanTwoSecondsBehindItsHit) {
    const StallCase& c = GetParam();
    Hit();
    c.serverDoes(*this);
    server.played = c.played;
    Wait(c.givenUpAfter - Playback::kCheckEvery);
    EXPECT_TRUE(ends.empty()) << "given up too soon";
    Wait(2 * Playback::kCheckEvery);
    EXPECT_EQ(ends, std::vector{PlaybackEnd::FellBehind});
    EXPECT_EQ(server.streamsHeld, 0) << "the stream stayed on the server";
    EXPECT_LE(server.mostStreamsHeld, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackStallTest,
    ::testing::Values(
        // A server stopped before the sound: not even connected.
        StallCase{"NeverConnects", [](PlaybackTest&) {}, 2000ms, 0us},
        // Stopped after the connection: the stream is never answered.
        StallCase{"NeverAnswersTheStream", [](PlaybackTest& t) {
                      static_cast<PlaybackStallTest&>(t).Connects();
                  }, 2000ms, 0us},
        // A suspended sink: the stream is let in, and nothing is played.
        StallCase{"LetsInAndPlaysNothing", [](PlaybackTest& t) {
                      static_cast<PlaybackStallTest&>(t).LetsIn();
                  }, 2000ms, 0us},
        // Stopped 300 ms into the sound.
        StallCase{"StopsInTheMiddle", [](PlaybackTest& t) {
                      static_cast<PlaybackStallTest&>(t).TakesSome();
                  }, 2300ms, 300ms},
        // Stopped after taking the whole sound, before playing its tail.
        StallCase{"StopsBeforeTheTail", [](PlaybackTest& t) {
                      static_cast<PlaybackStallTest&>(t).TakesAll();
                  }, 2400ms, 400ms}),
    [](const ::testing::TestParamInfo<StallCase>& info) { return info.param.name; });

TEST_F(PlaybackTest, WhatTheServerHasPlayedIsAskedAtEveryCheckWhileTheStreamIsOpen) {
    Hit();
    Wait(200ms);
    EXPECT_EQ(server.playedAsked, 0);  // no stream to ask about yet
    LetIn();
    Wait(200ms);
    EXPECT_EQ(server.playedAsked, 4);
}

TEST_F(PlaybackTest, ASlowServerThatKeepsPlayingIsNotGivenUp) {
    Hit();
    now += 1500ms;  // long to let the sound in
    LetIn();
    for (int step = 0; step < 40; ++step) {
        now += Playback::kCheckEvery;
        server.played += Playback::kCheckEvery;
        playback.Check();
    }
    EXPECT_TRUE(ends.empty());
}

TEST_F(PlaybackTest, ASoundCutOffWhilePlayingLeavesTheServerBeforeTheNextIsOpened) {
    Hit(1);
    LetIn();
    server.events->OnWritable(kServerAsks);
    Hit(2);
    EXPECT_EQ(ends, std::vector{PlaybackEnd::CutOff});
    EXPECT_EQ(server.streamsClosed, 1);
    EXPECT_EQ(server.mostStreamsHeld, 1);
    server.link->LetStreamIn();
    TakeAll();
    EXPECT_EQ(server.written, Samples());  // the second from its start
    EXPECT_EQ(server.connectionsMade, 1);
}

// A stream the server has not answered for cannot be taken back but with its
// connection: hits on a stopped server never pile streams up on it.
TEST_F(PlaybackTest, HitsOnAServerThatDoesNotAnswerHoldOneConnectionAndOneStream) {
    Hit(1);
    server.events->OnConnected();  // then it stops
    for (std::uint64_t number = 2; number <= 12; ++number) {
        Wait(300ms);
        Hit(number);
        EXPECT_LE(server.connectionsHeld, 1);
        EXPECT_LE(server.streamsHeld, 1);
    }
    EXPECT_EQ(server.mostConnectionsHeld, 1);
    // Back again: the newest connection is answered, and the sound plays.
    LetIn();
    TakeAll();
    EXPECT_EQ(server.written, Samples());
}

TEST_F(PlaybackTest, AStopCutsOffTheSoundAndKeepsTheConnection) {
    Hit();
    LetIn();
    playback.Stop();
    EXPECT_EQ(ends, std::vector{PlaybackEnd::CutOff});
    EXPECT_EQ(server.streamsHeld, 0);
    EXPECT_EQ(server.connectionsHeld, 1);
    playback.Stop();  // nothing more to stop
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PlaybackTest, AfterTheConnectionIsLostTheNextSoundMakesANewOne) {
    Hit(1);
    LetIn();
    server.events->OnConnectionLost("Connection terminated");
    EXPECT_EQ(ends, std::vector{PlaybackEnd::StreamFailed});
    EXPECT_EQ(lastWhyNot, "Connection terminated");
    Hit(2);
    EXPECT_EQ(server.connectionsMade, 2);
    EXPECT_EQ(server.mostConnectionsHeld, 1);
    LetIn();
    TakeAll();
    server.events->OnDrained();
    EXPECT_EQ(ends.back(), PlaybackEnd::Heard);
}

// Each way the server may refuse a sound, and the reason kept.
struct RefusalCase {
    const char* name;
    std::function<void(PlaybackTest&)> serverDoes;
    PlaybackEnd end;
    const char* why;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PlaybackRefusalTest : public PlaybackTest, public ::testing::WithParamInterface<RefusalCase> {
public:
    StandInServer& Server() { return server; }
    void Hit() { PlaybackTest::Hit(); }
};

TEST_P(PlaybackRefusalTest, EndsTheSoundWithTheServersReason) {
    GetParam().serverDoes(*this);
    EXPECT_EQ(ends, std::vector{GetParam().end});
    EXPECT_EQ(lastWhyNot, GetParam().why);
    EXPECT_EQ(server.streamsHeld, 0);
    EXPECT_FALSE(playback.HasSound());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackRefusalTest,
    ::testing::Values(
        RefusalCase{"NoServerToConnectTo", [](PlaybackTest& t) {
                        auto& r = static_cast<PlaybackRefusalTest&>(t);
                        r.Server().refusesConnections = true;
                        r.Hit();
                    }, PlaybackEnd::NoStream, "Connection refused"},
        RefusalCase{"ConnectionFails", [](PlaybackTest& t) {
                        auto& r = static_cast<PlaybackRefusalTest&>(t);
                        r.Hit();
                        r.Server().events->OnConnectionLost("Access denied");
                    }, PlaybackEnd::NoStream, "Access denied"},
        RefusalCase{"StreamRefused", [](PlaybackTest& t) {
                        auto& r = static_cast<PlaybackRefusalTest&>(t);
                        r.Server().refusesStreams = true;
                        r.Hit();
                        r.Server().events->OnConnected();
                    }, PlaybackEnd::NoStream, "Invalid argument"},
        RefusalCase{"StreamFails", [](PlaybackTest& t) {
                        auto& r = static_cast<PlaybackRefusalTest&>(t);
                        r.Hit();
                        r.Server().events->OnConnected();
                        r.Server().link->LetStreamIn();
                        r.Server().link->StreamFails("Entity killed");
                    }, PlaybackEnd::StreamFailed, "Entity killed"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace seawrangler
