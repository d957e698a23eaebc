// One sound's delivery against a stand-in for the server's stream and a clock
// of the test's own: what reaches the stream, and when the worker gives up.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <numeric>

#include "sound/Playback.h"

namespace seawrangler {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Half a second of 16-bit mono at 8000 frames a second: 25 steps of 320 bytes.
constexpr StreamFormat kFormat{8000, 1, 16};
constexpr std::size_t kStepBytes = 320;
constexpr std::size_t kSoundBytes = 8000;

std::vector<char> Sound() {
    std::vector<char> samples(kSoundBytes);
    std::iota(samples.begin(), samples.end(), 0);
    return samples;
}

struct TestClock {
    Clock::time_point now{};

    PlaybackClock Give() const {
        return [this] { return now; };
    }
};

// What the stand-in stream was told to do, and what it took; it outlives the
// stream, which the playback closes when it is done.
struct StreamScript {
    std::function<bool(std::size_t writeNumber)> beforeWrite = [](std::size_t) { return true; };
    bool drainFails = false;
    std::vector<char> taken;
    std::vector<std::size_t> writeLengths;
    bool drained = false;
};

// Takes every write and drains, unless its script says otherwise.
class StandInStream : public ServerStream {
public:
    explicit StandInStream(StreamScript& script) : script_(script) {}

    bool Write(const char* bytes, std::size_t length) override {
        if (!script_.beforeWrite(script_.writeLengths.size())) return false;
        script_.taken.insert(script_.taken.end(), bytes, bytes + length);
        script_.writeLengths.push_back(length);
        return true;
    }

    bool Drain() override {
        script_.drained = !script_.drainFails;
        return script_.drained;
    }

private:
    StreamScript& script_;
};

// Public: the table of cases below arranges a delivery through it.
class PlaybackTest : public ::testing::Test {
public:
    TestClock clock;
    Playback playback{kFormat, Sound(), clock.Give()};
    StreamScript stream;
    std::function<void()> whileConnecting = [] {};
    std::string whyNot;

    PlaybackEnd Deliver() {
        return playback.Deliver(
            [this](const StreamFormat& format, std::string&) -> std::unique_ptr<ServerStream> {
                EXPECT_EQ(format.bitsPerSample, kFormat.bitsPerSample);
                whileConnecting();
                return std::make_unique<StandInStream>(stream);
            },
            whyNot);
    }
};

TEST_F(PlaybackTest, TheWholeSoundGoesOutInStepsOfWholeFramesAndIsHeardToTheEnd) {
    EXPECT_EQ(Deliver(), PlaybackEnd::Heard);
    EXPECT_EQ(stream.taken, Sound());
    EXPECT_EQ(stream.writeLengths, std::vector<std::size_t>(kSoundBytes / kStepBytes, kStepBytes));
    // Closed only once all of it has been played, not as soon as it was written.
    EXPECT_TRUE(stream.drained);
    EXPECT_FALSE(playback.IsPlaying());
}

TEST_F(PlaybackTest, ItIsConnectingUntilTheServerLetsItInThenPlayingUntilItEnds) {
    EXPECT_TRUE(playback.IsConnecting());
    whileConnecting = [this] {
        EXPECT_TRUE(playback.IsConnecting());
        EXPECT_FALSE(playback.IsPlaying());
    };
    stream.beforeWrite = [this](std::size_t) {
        EXPECT_TRUE(playback.IsPlaying());
        return true;
    };
    Deliver();
    EXPECT_FALSE(playback.IsConnecting());
    EXPECT_FALSE(playback.IsPlaying());
}

TEST_F(PlaybackTest, WithoutAStreamNothingIsWrittenAndTheServersReasonIsKept) {
    const PlaybackEnd end = playback.Deliver(
        [](const StreamFormat&, std::string& why) -> std::unique_ptr<ServerStream> {
            why = "Connection refused";
            return nullptr;
        },
        whyNot);
    EXPECT_EQ(end, PlaybackEnd::NoStream);
    EXPECT_EQ(whyNot, "Connection refused");
    EXPECT_FALSE(playback.IsConnecting());
}

// Where the delivery is interrupted, and how much of the sound the stream
// took before the worker gave up.
struct InterruptionCase {
    const char* name;
    std::function<void(PlaybackTest&)> arrange;
    PlaybackEnd end;
    std::size_t writes;
};

void CutOffWhileConnecting(PlaybackTest& t) {
    t.whileConnecting = [&t] { t.playback.CutOff(); };
}
void CutOffAtTheFifthWrite(PlaybackTest& t) {
    t.stream.beforeWrite = [&t](std::size_t n) {
        if (n == 4) t.playback.CutOff();
        return true;
    };
}
void CutOffAtTheLastWrite(PlaybackTest& t) {
    t.stream.beforeWrite = [&t](std::size_t n) {
        if (n == 24) t.playback.CutOff();
        return true;
    };
}
// The server was stopped when the sound started and let it in much later.
void ServerLetsItInLate(PlaybackTest& t) {
    t.whileConnecting = [&t] { t.clock.now += Playback::kMostBehind + 1ms; };
}
// Slow, but not so slow that the sound is worth dropping.
void ServerLetsItInSlowly(PlaybackTest& t) {
    t.whileConnecting = [&t] { t.clock.now += Playback::kMostBehind - 1ms; };
}
// The server stopped taking samples in the middle and came back a minute later.
void ServerStallsInTheMiddle(PlaybackTest& t) {
    t.stream.beforeWrite = [&t](std::size_t n) {
        if (n == 5) t.clock.now += 60s;
        return true;
    };
}
// The last step was taken only after the server had stalled a while.
void ServerStallsAtTheEnd(PlaybackTest& t) {
    t.stream.beforeWrite = [&t](std::size_t n) {
        if (n == 24) t.clock.now += Playback::kMostBehind + 1s;
        return true;
    };
}
void ServerRefusesTheSixthWrite(PlaybackTest& t) {
    t.stream.beforeWrite = [](std::size_t n) { return n != 5; };
}
void ServerLosesTheStreamInTheTail(PlaybackTest& t) { t.stream.drainFails = true; }

class PlaybackInterruptionTest : public PlaybackTest,
                                 public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(PlaybackInterruptionTest, EndsAsExpectedWithThePartWrittenBefore) {
    GetParam().arrange(*this);
    EXPECT_EQ(Deliver(), GetParam().end);
    EXPECT_EQ(stream.writeLengths.size(), GetParam().writes);
    EXPECT_TRUE(std::equal(stream.taken.begin(), stream.taken.end(), Sound().begin()));
    EXPECT_EQ(stream.drained, GetParam().end == PlaybackEnd::Heard);
    EXPECT_FALSE(playback.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackInterruptionTest,
    ::testing::Values(
        InterruptionCase{"CutOffWhileConnecting", CutOffWhileConnecting, PlaybackEnd::CutOff, 0},
        InterruptionCase{"CutOffAtTheFifthWrite", CutOffAtTheFifthWrite, PlaybackEnd::CutOff, 5},
        InterruptionCase{"CutOffAtTheLastWrite", CutOffAtTheLastWrite, PlaybackEnd::CutOff, 25},
        InterruptionCase{"ServerLetsItInLate", ServerLetsItInLate, PlaybackEnd::FellBehind, 0},
        InterruptionCase{"ServerLetsItInSlowly", ServerLetsItInSlowly, PlaybackEnd::Heard, 25},
        InterruptionCase{"ServerStallsInTheMiddle", ServerStallsInTheMiddle, PlaybackEnd::FellBehind, 6},
        InterruptionCase{"ServerStallsAtTheEnd", ServerStallsAtTheEnd, PlaybackEnd::FellBehind, 25},
        InterruptionCase{"ServerRefusesTheSixthWrite", ServerRefusesTheSixthWrite,
                         PlaybackEnd::StreamFailed, 5},
        InterruptionCase{"ServerLosesTheStreamInTheTail", ServerLosesTheStreamInTheTail,
                         PlaybackEnd::StreamFailed, 25}),
    [](const ::testing::TestParamInfo<InterruptionCase>& info) { return info.param.name; });

// What the server is sent of a wave's samples.
WaveImage Wave(int bitsPerSample, std::size_t dataLength) {
    WaveImage wave;
    wave.formatTag = WaveImage::kFormatPcm;
    wave.channels = 1;
    wave.sampleRate = 22050;
    wave.bitsPerSample = bitsPerSample;
    wave.blockAlign = bitsPerSample / 8;
    wave.dataLength = dataLength;
    return wave;
}

TEST(StreamSamplesTest, EightBitSamplesAreWidenedToSixteenWhereZeroIsSilence) {
    const char samples[] = {static_cast<char>(128), static_cast<char>(255), 0, static_cast<char>(129)};
    const WaveImage wave = Wave(8, sizeof samples);
    ASSERT_EQ(Playback::StreamFormatOf(wave).bitsPerSample, 16);
    const std::vector<char> sent = Playback::StreamSamples(wave, samples);
    ASSERT_EQ(sent.size(), 2 * sizeof samples);
    const auto at = [&sent](std::size_t i) {
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(sent[2 * i]) |
                                         static_cast<std::uint8_t>(sent[2 * i + 1]) << 8);
    };
    EXPECT_EQ(at(0), 0);
    EXPECT_EQ(at(1), 127 * 256);
    EXPECT_EQ(at(2), -128 * 256);
    EXPECT_EQ(at(3), 256);
}

TEST(StreamSamplesTest, WiderSamplesGoAsTheyAre) {
    const char samples[] = {1, 2, 3, 4, 5, 6};
    for (const int bits : {16, 24, 32}) {
        const WaveImage wave = Wave(bits, sizeof samples);
        EXPECT_EQ(Playback::StreamFormatOf(wave).bitsPerSample, bits);
        EXPECT_EQ(Playback::StreamSamples(wave, samples), std::vector<char>(samples, samples + 6));
    }
}

}  // namespace
}  // namespace seawrangler
