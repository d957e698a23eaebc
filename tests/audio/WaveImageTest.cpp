// Wave images: the built-in explosion reads with its exact format; damaged,
// truncated and foreign images are refused; nothing ever reads out of bounds.
#include "sound/WaveImage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace seawrangler {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kPcm = 1;
constexpr int kIeeeFloat = 3;
constexpr int kExtensible = 0xFFFE;
// 12 bytes of RIFF id, size and WAVE id, 24 of a plain fmt chunk and 8 of the data chunk's header.
// No accepted image can have its samples earlier.
constexpr std::size_t kCanonicalHeader = 44;

// One chunk as it is written; `declaredSize` lies about the body when set.
struct Chunk {
    // Must be four characters, as PutId writes them without padding or checking; hence the
    // trailing space in "fmt ".
    std::string id;
    Bytes body;
    std::optional<std::uint32_t> declaredSize = std::nullopt;
    // RIFF starts chunks at even offsets. The pad byte is not counted in the chunk's own size, but
    // it is in that of the form around it.
    bool pad = true;  // the zero byte after an odd body
};

// Low byte first, as RIFF has it: 0xFFFE is written FE FF. Bits above the sixteenth are dropped
// silently.
void PutU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutId(Bytes& out, const std::string& id) { out.insert(out.end(), id.begin(), id.end()); }

// The defaults make a format that Parse accepts, so a case names just the fields it bends.
// Designated initializers must follow the order of declaration here.
struct Format {
    int tag = kPcm;
    int channels = 1;
    int rate = 11025;
    int bits = 8;
    int blockAlign = -1;  // -1: the consistent value
    int byteRate = -1;    // -1: the consistent value
};

// Works out the fields left at -1 from the others: 16-bit stereo at 44100 gives a block align of 2
// * 16 / 8 = 4 and a byte rate of 176400. The division rounds down, so 12 bits would give 1, and
// the case for it sets 2 itself.
Chunk Fmt(Format f, std::size_t size = 16) {
    const int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    const int byteRate = f.byteRate >= 0 ? f.byteRate : f.rate * align;
    Bytes body;
    PutU16(body, f.tag);
    PutU16(body, f.channels);
    PutU32(body, f.rate);
    PutU32(body, byteRate);
    PutU16(body, align);
    PutU16(body, f.bits);
    // Size 18 adds two zero bytes, an empty extension; size 14 cuts off the bits per sample, which
    // are written last.
    body.resize(size, 0);
    return {"fmt ", body};
}

// Values run from 128 to 134 and repeat every seven bytes, so they stay close to the rest level of
// 8-bit sound.
Chunk Data(std::size_t length) {
    Bytes body(length);
    for (std::size_t i = 0; i < length; ++i) body[i] = static_cast<std::uint8_t>(128 + i % 7);
    return {"data", body};
}

Chunk Other(const std::string& id, std::size_t length) { return {id, Bytes(length, 0x55)}; }

// A RIFF image of the chunks; the RIFF size is the true one unless given.
Bytes Riff(const std::vector<Chunk>& chunks, std::optional<std::uint32_t> riffSize = std::nullopt,
           const std::string& riffId = "RIFF", const std::string& formId = "WAVE") {
    // The form is built first because the RIFF size counts from the WAVE id on, leaving out the
    // eight bytes before it. For Canonical that is 4 + 24 + 108 = 136, in an image of 144 bytes.
    Bytes form;
    PutId(form, formId);
    for (const Chunk& chunk : chunks) {
        PutId(form, chunk.id);
        // A false size changes only this field; the body below is written at its real length.
        PutU32(form, chunk.declaredSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        form.insert(form.end(), chunk.body.begin(), chunk.body.end());
        if (chunk.pad && chunk.body.size() % 2 != 0) form.push_back(0);
    }
    Bytes image;
    PutId(image, riffId);
    PutU32(image, riffSize.value_or(static_cast<std::uint32_t>(form.size())));
    image.insert(image.end(), form.begin(), form.end());
    return image;
}

Bytes Canonical() { return Riff({Fmt({}), Data(100)}); }

Bytes ReadAsset() {
    QFile file(QStringLiteral(":/WAVE/101"));
    // A missing resource gives an empty image, which the tests must catch before they index into
    // it.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

// Whatever an accepted image says, it must stay inside the bytes given.
void ExpectWithinBounds(const WaveImage& wave, std::size_t imageSize, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(wave.formatTag, kPcm);
    EXPECT_GT(wave.blockAlign, 0);
    EXPECT_GE(wave.dataOffset, kCanonicalHeader);
    EXPECT_LE(wave.dataOffset, imageSize);
    // Subtracting from the image size, rather than adding offset and length, keeps a huge length
    // from wrapping round and passing.
    EXPECT_LE(wave.dataLength, imageSize - wave.dataOffset);
    // A partial frame at the end would put the channels out of step.
    EXPECT_EQ(wave.dataLength % wave.blockAlign, 0u);
}

TEST(WaveImageAsset, IsTheExplosionFormatExactly) {
    const Bytes asset = ReadAsset();
    ASSERT_FALSE(asset.empty()) << "resource :/WAVE/101 missing";
    const auto wave = WaveImage::Parse(asset);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->formatTag, kPcm);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 11025);
    EXPECT_EQ(wave->bitsPerSample, 8);
    EXPECT_EQ(wave->blockAlign, 1);
    EXPECT_EQ(wave->dataOffset, kCanonicalHeader);
    EXPECT_EQ(wave->dataLength, 23540u);
    // The samples run to the last byte: their length is even, so no pad follows, and there are no
    // further chunks.
    EXPECT_EQ(asset.size(), kCanonicalHeader + 23540u);
}

// A sound that starts or stops away from 128 clicks.
TEST(WaveImageAsset, StartsAndEndsAtRest) {
    const Bytes asset = ReadAsset();
    const auto wave = WaveImage::Parse(asset);
    ASSERT_TRUE(wave);
    EXPECT_EQ(asset[wave->dataOffset], 128);
    // The last sample is at offset + length - 1, here 44 + 23540 - 1 = 23583.
    EXPECT_EQ(asset[wave->dataOffset + wave->dataLength - 1], 128);
}

struct AcceptCase {
    const char* name;
    Bytes image;
    // Counted from the start of the image. Canonical has 44; an odd LIST chunk of 3 bytes in front
    // adds 8 + 3 + 1 = 12 and makes it 56, while a fmt chunk of 18 bytes makes it 46.
    std::size_t dataOffset;
    std::size_t dataLength;
    int blockAlign;
};

TEST(WaveImageParse, FindsTheSamplesPastOtherChunksAndPadding) {
    const AcceptCase cases[] = {
        {"canonical", Canonical(), 44, 100, 1},
        {"odd chunk before fmt, padded", Riff({Other("LIST", 3), Fmt({}), Data(100)}), 56, 100, 1},
        {"even chunk between fmt and data", Riff({Fmt({}), Other("fact", 4), Data(10)}), 56, 10, 1},
        {"longer fmt with extension bytes", Riff({Fmt({}, 18), Data(10)}), 46, 10, 1},
        {"odd data with its pad byte", Riff({Fmt({}), Data(5)}), 44, 5, 1},
        {"odd data as the last chunk without pad", Riff({Fmt({}), {"data", Bytes(5, 128), {}, false}}), 44, 5, 1},
        {"chunk after data", Riff({Fmt({}), Data(10), Other("LIST", 6)}), 44, 10, 1},
        {"bytes after the RIFF form", [] { Bytes b = Canonical(); b.resize(b.size() + 9, 0xEE); return b; }(), 44,
         100, 1},
        {"16-bit stereo", Riff({Fmt({.channels = 2, .rate = 44100, .bits = 16}), Data(40)}), 44, 40, 4},
        {"empty data", Riff({Fmt({}), Data(0)}), 44, 0, 1},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave = WaveImage::Parse(c.image);
        // Ends the whole test, not just this case, since the lines below read through the result.
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->dataOffset, c.dataOffset);
        EXPECT_EQ(wave->dataLength, c.dataLength);
        EXPECT_EQ(wave->blockAlign, c.blockAlign);
    }
}

struct RejectCase {
    const char* name;
    Bytes image;
};

TEST(WaveImageParse, RefusesDamagedAndForeignImages) {
    // A body of 100 bytes for the cases that declare another size: 101 is one byte too many, the
    // smallest lie that must be caught.
    const Bytes data = Data(100).body;
    // Where a case bends one field, the others are kept consistent so that the refusal can be put
    // down to that field: 300 channels get 600 bytes, two whole frames, and ten megahertz gets its
    // matching byte rate. The true RIFF size is 136, so 137 is the nearest wrong one, and 4 + 24 +
    // 8 + 50 ends the form halfway through the samples. With the pad left out after LIST, the next
    // header is read one byte late and its size comes out as 0x01000000.
    const RejectCase cases[] = {
        {"empty", {}},
        {"big-endian RIFX", Riff({Fmt({}), Data(100)}, std::nullopt, "RIFX")},
        {"not WAVE", Riff({Fmt({}), Data(100)}, std::nullopt, "RIFF", "AVI ")},
        {"RIFF size past the end", Riff({Fmt({}), Data(100)}, 137)},
        {"RIFF size huge", Riff({Fmt({}), Data(100)}, 0xFFFFFFFF)},
        {"RIFF size below the WAVE id", Riff({Fmt({}), Data(100)}, 3)},
        {"RIFF form cuts data short", Riff({Fmt({}), Data(100)}, 4 + 24 + 8 + 50)},
        {"fmt size past the end", Riff({{"fmt ", Fmt({}).body, 0xFFFFFFF0}, Data(100)})},
        {"data size past the end", Riff({Fmt({}), {"data", data, 101}})},
        {"data size huge", Riff({Fmt({}), {"data", data, 0xFFFFFFFF}})},
        {"odd chunk before fmt without its pad", Riff({{"LIST", Bytes(3, 0x55), {}, false}, Fmt({}), Data(100)})},
        {"fmt too short", Riff({Fmt({}, 14), Data(100)})},
        {"no fmt", Riff({Data(100)})},
        {"data before fmt", Riff({Data(100), Fmt({})})},
        {"no data", Riff({Fmt({})})},
        {"only other chunks", Riff({Fmt({}), Other("LIST", 20)})},
        {"two fmt chunks", Riff({Fmt({}), Fmt({.bits = 16}), Data(100)})},
        {"IEEE float", Riff({Fmt({.tag = kIeeeFloat, .bits = 32}), Data(100)})},
        {"extensible", Riff({Fmt({.tag = kExtensible}), Data(100)})},
        {"no channels", Riff({Fmt({.channels = 0}), Data(100)})},
        {"hundreds of channels", Riff({Fmt({.channels = 300}), Data(600)})},
        {"rate zero", Riff({Fmt({.rate = 0}), Data(100)})},
        {"rate of ten megahertz", Riff({Fmt({.rate = 10'000'000}), Data(100)})},
        {"twelve bits", Riff({Fmt({.bits = 12, .blockAlign = 2}), Data(100)})},
        {"no bits", Riff({Fmt({.bits = 0, .blockAlign = 1}), Data(100)})},
        {"block align disagrees", Riff({Fmt({.bits = 16, .blockAlign = 1}), Data(100)})},
        {"byte rate disagrees", Riff({Fmt({.byteRate = 22050}), Data(100)})},
        {"data not whole frames", Riff({Fmt({.bits = 16}), Data(101)})},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WaveImage::Parse(c.image));
    }
}

// The RIFF size keeps its full value in a cut image, so even losing the final pad byte, as the
// second image does first, leaves the form reaching past the end.
TEST(WaveImageParse, RefusesEveryTruncation) {
    const struct {
        const char* name;
        Bytes image;
    } whole[] = {
        {"canonical", Canonical()},
        {"with odd chunks", Riff({Other("LIST", 3), Fmt({}, 18), Other("fact", 5), Data(9)})},
        {"the explosion", ReadAsset()},
    };
    for (const auto& w : whole) {
        SCOPED_TRACE(w.name);
        // Without this, an image that never parsed would pass every check below; it also catches a
        // missing resource.
        ASSERT_TRUE(WaveImage::Parse(w.image));
        for (std::size_t length = 0; length < w.image.size(); ++length) {
            // A copy of exactly this length, so that a read past the cut leaves the allocation and
            // a sanitizer can see it.
            const Bytes cut(w.image.begin(), w.image.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(WaveImage::Parse(cut)) << "cut to " << length << " bytes";
        }
    }
}

// Random bytes, and valid images with random bytes overwritten: never a read
// outside the image (run under a sanitizer to see one), and anything accepted
// stays inside it.
TEST(WaveImageParse, SurvivesRandomBytes) {
    // The fixed seed gives the same images on every run, so a trial number in a failure is enough
    // to find its image again.
    std::mt19937 random(20261218);
    // An odd chunk and frames of four bytes, so that changed bytes can also hit the padding and
    // the whole-frame rule.
    const Bytes valid = Riff({Other("LIST", 3), Fmt({.channels = 2, .bits = 16}), Data(64)});
    constexpr int kTrials = 20000;
    constexpr std::size_t kMaxLength = 160;
    for (int trial = 0; trial < kTrials; ++trial) {
        Bytes image;
        if (trial % 2 == 0) {
            // Lengths from 0 to 159, so empty images and ones shorter than a header come up too.
            image.resize(random() % kMaxLength);
            for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
            // Every second one of the random images gets a proper 12-byte head. Random bytes would
            // almost never spell RIFF and WAVE, and Parse would refuse them before it reached a
            // chunk.
            if (image.size() >= 12 && trial % 4 == 0) {  // give the chunk walk a chance
                const Bytes head = Riff({}, static_cast<std::uint32_t>(random() % kMaxLength));
                std::copy(head.begin(), head.end(), image.begin());
            }
        } else {
            image = valid;
            const int changes = 1 + static_cast<int>(random() % 4);
            // The same position may be drawn twice, or a byte be given the value it had, so an
            // image can come through unchanged and be accepted.
            for (int i = 0; i < changes; ++i) image[random() % image.size()] = static_cast<std::uint8_t>(random());
            // Drops up to seven bytes from the end; the valid image has 120, so the size cannot go
            // below zero.
            image.resize(image.size() - random() % 8);
        }
        // Being refused or accepted is not judged here, as either can be right for random bytes;
        // only what an accepted image claims is checked.
        if (const auto wave = WaveImage::Parse(image)) {
            ExpectWithinBounds(*wave, image.size(), "trial " + std::to_string(trial));
        }
    }
}

}  // namespace
}  // namespace seawrangler
