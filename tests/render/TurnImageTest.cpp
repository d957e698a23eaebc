// Quarter turns: where pixels go, in place and into another picture, on square
// and non-square images, with colours unchanged to the bit.
#include <gtest/gtest.h>

#include "TestHolders.h"
#include "render/ImageHolders.h"
#include "render/TurnImage.h"

namespace seawrangler {
namespace {

constexpr QRgb kMarker = 0xFFFF00FF;
constexpr int kLast = kTile - 1;

TEST(TurnImage, MarkerPixelGoesRoundTheCornersCounterClockwise) {
    struct TurnCase {
        int turns;
        QPoint marker;
    };
    const TurnCase cases[] = {
        {1, {0, kLast}},
        {2, {kLast, kLast}},
        {3, {kLast, 0}},
        {4, {0, 0}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.turns);
        Picture picture(kTile, kTile, Qt::black);
        picture.SetPixel(0, 0, kMarker);
        for (int i = 0; i < c.turns; ++i) TurnImage(picture, picture, kTile, kTile);
        const QRect ink = test::InkBounds(picture, QRect(0, 0, kTile, kTile), test::kBlack);
        EXPECT_EQ(ink, QRect(c.marker, c.marker));
        EXPECT_EQ(picture.Pixel(c.marker.x(), c.marker.y()), kMarker);
    }
}

// The top row becomes the left column with its right end at the top: target
// (x', y') shows source (width - 1 - y', x'). Odd sizes give padded rows.
TEST(TurnImage, NonSquareRectangleFollowsTheMapping) {
    struct SizeCase {
        int width;
        int height;
    };
    const SizeCase cases[] = {{5, 3}, {3, 5}, {7, 1}, {kTile, kTile}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.width * 100 + c.height);
        const Picture source(c.width, c.height, Qt::black,
                             test::PatternImage(c.width, c.height, 5));
        constexpr QRgb kUntouched = 0xFF102030;
        Picture target(c.height + 2, c.width + 2, QColor::fromRgb(kUntouched));
        TurnImage(source, target, c.width, c.height);
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                const bool inResult = x < c.height && y < c.width;
                const QRgb expected = inResult ? source.Pixel(c.width - 1 - y, x) : kUntouched;
                EXPECT_EQ(target.Pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(TurnImage, InPlaceGivesTheSameAsIntoAnotherPicture) {
    Picture inPlace(kTile, kTile, Qt::black, test::PatternImage(kTile, kTile, 6));
    Picture separate(kTile, kTile, Qt::white);
    TurnImage(inPlace, separate, kTile, kTile);
    TurnImage(inPlace, inPlace, kTile, kTile);
    EXPECT_TRUE(test::BlocksEqual(inPlace, 0, 0, separate, 0, 0, kTile, kTile));
}

// Every channel value from 0 to 255 appears, and four turns give each pixel
// back exactly.
TEST(TurnImage, ColoursComeThroughBitForBit) {
    Picture picture(kTile, kTile, Qt::black);
    int value = 0;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x, ++value) {
            picture.SetPixel(x, y,
                             qRgb(value & 0xFF, (value * 7 + 1) & 0xFF, 0xFF - (value & 0xFF)));
        }
    }
    const Picture original = picture;
    for (int turn = 1; turn <= 4; ++turn) TurnImage(picture, picture, kTile, kTile);
    EXPECT_TRUE(test::BlocksEqual(picture, 0, 0, original, 0, 0, kTile, kTile));
}

TEST(TurnImage, ShapePointingUpPointsLeftAfterOneTurn) {
    // A vertical bar with a one-pixel tip above its centre.
    Picture picture(kTile, kTile, Qt::black);
    for (int y = 4; y < kTile; ++y) {
        for (int x = 10; x <= 13; ++x) picture.SetPixel(x, y, test::kWhite);
    }
    picture.SetPixel(11, 2, test::kWhite);
    TurnImage(picture, picture, kTile, kTile);
    const QRect ink = test::InkBounds(picture, QRect(0, 0, kTile, kTile), test::kBlack);
    EXPECT_EQ(ink.left(), 2);  // the tip
    EXPECT_EQ(picture.Pixel(2, kLast - 11), test::kWhite);
    EXPECT_EQ(ink.right(), kLast);
}

}  // namespace
}  // namespace seawrangler
