// The explosion: water first, the sound once before the first frame, nine
// frames each presented and followed by a pause, building on one another.
#include "render/Explosion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTestImages.h"

namespace seawrangler {
namespace {

using test::Block;
using test::Compose;
using test::MakePatternedBoard;
using test::MakeSpriteHolders;
using test::WithBlock;

// Squares start 25 pixels apart, so {4, 7} has its top left at (100, 175).
inline constexpr int kPitch = 25;

// What the square should show after frame `frames`, built from the strip.
QImage ExpectedAfterFrames(const ImageHolders& holders, int frames) {
    // The square starts as plain water, not as the board's pattern, so asking for zero frames
    // gives the water back.
    QImage square = Block(holders.picWater, 0, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        // Frames count from 1 but strip columns from 0: frame 3 starts two tiles in. The mask is
        // read from the lower row and the sprite from the upper one.
        const int left = kTile * (frame - 1);
        square = Compose(square, Block(holders.picExplosion, left, kTile),
                         Block(holders.picExplosion, left, 0));
    }
    return square;
}

class ExplosionTest : public ::testing::Test {
protected:
    void Explode(Coord square) {
        const QPoint topLeft{kPitch * square.x, kPitch * square.y};
        // The hook stays on the board after this method returns, so topLeft is captured by value;
        // a reference would dangle.
        board.SetRefreshHook([this, topLeft] {
            events.push_back("refresh");
            shown.push_back(Block(board, topLeft.x(), topLeft.y()));
        });
        auto playSound = [this, topLeft](int id, const QString& type) {
            events.push_back("sound " + std::to_string(id) + " " + type.toStdString());
            // Reading the square inside the sound callback catches what was already drawn at that
            // moment, before a later frame can cover it.
            shownAtSound = Block(board, topLeft.x(), topLeft.y());
        };
        auto pause = [this](int milliseconds) {
            events.push_back("pause " + std::to_string(milliseconds));
        };
        Explosion(holders, playSound, pause).ShowExplosion(square, board);
    }

    ImageHolders holders = MakeSpriteHolders();
    // GoogleTest builds a new fixture for each test, so the board and the records start fresh
    // there. Within one test, repeated calls to Explode keep adding to events and shown.
    Picture board = MakePatternedBoard();
    std::vector<std::string> events;
    std::vector<QImage> shown;  // the square at each refresh
    QImage shownAtSound;
};

const Coord kSquares[] = {{1, 1}, {4, 7}, {10, 10}};

TEST_F(ExplosionTest, StartsTheSoundOnceThenPresentsAndPausesNineTimes) {
    Explode({4, 7});
    // One sound followed by nine pairs makes 19 entries; comparing the whole list also fixes their
    // order.
    std::vector<std::string> expected = {"sound 101 WAVE"};
    for (int frame = 1; frame <= 9; ++frame) {
        expected.push_back("refresh");
        expected.push_back("pause 56");
    }
    EXPECT_EQ(events, expected);
    EXPECT_EQ(board.RefreshCount(), 9);
}

TEST_F(ExplosionTest, PutsWaterOnTheSquareBeforeTheSoundStarts) {
    Explode({4, 7});
    EXPECT_EQ(shownAtSound, Block(holders.picWater, 0, 0));
}

TEST_F(ExplosionTest, EachFrameIsDrawnOverTheOnesBefore) {
    // The fixture's frames do not nest, so restoring the water between frames
    // would show here.
    const QImage lastFrameAlone =
        Compose(Block(holders.picWater, 0, 0), Block(holders.picExplosion, 8 * kTile, kTile),
                Block(holders.picExplosion, 8 * kTile, 0));
    // If both images were equal, the comparisons below could not tell accumulated frames from a
    // lone last frame, so the test stops here.
    ASSERT_NE(ExpectedAfterFrames(holders, 9), lastFrameAlone);

    Explode({4, 7});
    ASSERT_EQ(shown.size(), 9u);
    for (int frame = 1; frame <= 9; ++frame) {
        EXPECT_EQ(shown[frame - 1], ExpectedAfterFrames(holders, frame)) << "frame " << frame;
    }
}

TEST_F(ExplosionTest, LeavesTheLastFrameAndTheRestOfTheBoardAsItWas) {
    for (Coord square : kSquares) {
        SCOPED_TRACE(testing::Message() << "square " << square.x << "," << square.y);
        // The previous square's explosion is still on the board, so a new pattern is needed before
        // the next snapshot.
        board = MakePatternedBoard();
        const QImage before = board.Image().convertToFormat(QImage::Format_RGB32);
        Explode(square);
        // Only one tile of the snapshot is replaced, so a stray pixel anywhere else on the board
        // makes the comparison fail.
        const QImage expected = WithBlock(before, kPitch * square.x, kPitch * square.y,
                                          ExpectedAfterFrames(holders, 9));
        EXPECT_EQ(board.Image().convertToFormat(QImage::Format_RGB32), expected);
    }
}

}  // namespace
}  // namespace seawrangler
