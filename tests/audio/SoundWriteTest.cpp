// Handing a sound to the server: a server that takes the samples in small
// pieces gets all of them, and one that stops taking them fails the sound.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <limits>

#include "render/SoundSink.h"

namespace seawrangler {
namespace {

constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();
constexpr qint64 kRefuses = -1;
constexpr int kExplosionSampleBytes = 23540;

// Stands in for the sink's device: takes at most `piece` bytes a write and
// nothing once it holds `room` bytes; with a piece of kRefuses every write fails.
class TricklingServer : public QIODevice {
public:
    TricklingServer(qint64 piece, qint64 room) : piece_(piece), room_(room) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    const QByteArray& Taken() const { return taken_; }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        if (piece_ == kRefuses) return -1;
        const qint64 step = std::min({length, piece_, room_ - taken_.size()});
        taken_.append(data, step);
        return step;
    }
    qint64 readData(char*, qint64) override { return -1; }

private:
    qint64 piece_;
    qint64 room_;
    QByteArray taken_;
};

QByteArray Samples() {
    QByteArray samples(kExplosionSampleBytes, Qt::Uninitialized);
    for (int i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>(i * 7 + i / 251);
    return samples;
}

struct WriteCase {
    const char* name;
    qint64 piece;
    qint64 room;
    bool whole;  // expected result
};

class WriteWholeSoundTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteWholeSoundTest, ReportsSuccessOnlyWhenEverySampleWasTaken) {
    const WriteCase& c = GetParam();
    const QByteArray samples = Samples();
    TricklingServer server(c.piece, c.room);

    EXPECT_EQ(WriteWholeSound(server, samples.constData(), samples.size()), c.whole);
    if (c.whole) {
        EXPECT_EQ(server.Taken(), samples) << "the pieces must join into the sound, in order";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, WriteWholeSoundTest,
    ::testing::Values(
        WriteCase{"AllAtOnce", kUnlimited, kUnlimited, true},
        WriteCase{"InPiecesOfSevenBytes", 7, kUnlimited, true},
        WriteCase{"OneByteAtATime", 1, kUnlimited, true},
        WriteCase{"PiecesUntilExactlyFull", 1000, kExplosionSampleBytes, true},
        WriteCase{"FullOneByteShort", 1000, kExplosionSampleBytes - 1, false},
        WriteCase{"FullAfterHalf", 512, kExplosionSampleBytes / 2, false},
        WriteCase{"TakesNothing", 512, 0, false},
        WriteCase{"FailsAtOnce", kRefuses, kUnlimited, false}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

}  // namespace
}  // namespace seawrangler
