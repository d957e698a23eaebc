// Pictures: the raster operations bit for bit, clipping of block copies,
// lines without their end point, text position, Cls, Refresh and resizing.
#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "TestHolders.h"
#include "render/Picture.h"

namespace seawrangler {
namespace {

using test::kBlack;
using test::kWhite;

// The three channels differ from one another and from black and white, so swapped channels or a
// wrong fill cannot pass unnoticed.
constexpr QRgb kBackground = 0xFF204060;

struct RasterCase {
    const char* name;
    QRgb destination;
    QRgb source;
    RasterOp op;
    QRgb expected;
};

TEST(PictureBitBlt, CombinesTheTwentyFourBitValuesBitByBit) {
    // The mixed cases can be followed byte by byte. For AND, F0 with 3C gives 30, CC with 0F gives
    // 0C, and 55 with FF gives 55. For OR, F0 with 0F gives FF, CC with 03 gives CF, and 55 with
    // 00 stays 55.
    const RasterCase cases[] = {
        {"copy replaces", 0xFF123456, 0xFFA5C3E1, SRCCOPY, 0xFFA5C3E1},
        {"copy of black", 0xFFFFFFFF, 0xFF000000, SRCCOPY, 0xFF000000},
        {"and with white keeps", 0xFF123456, kWhite, SRCAND, 0xFF123456},
        {"and with black clears", 0xFF123456, kBlack, SRCAND, kBlack},
        {"and of mixed bits", 0xFFF0CC55, 0xFF3C0FFF, SRCAND, 0xFF300C55},
        {"or with black adds nothing", 0xFF123456, kBlack, SRCPAINT, 0xFF123456},
        {"or onto black gives the source", kBlack, 0xFF757575, SRCPAINT, 0xFF757575},
        {"or of mixed bits", 0xFFF0CC55, 0xFF0F0300, SRCPAINT, 0xFFFFCF55},
    };
    for (const RasterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture destination(3, 3, QColor::fromRgb(c.destination));
        const Picture source(3, 3, QColor::fromRgb(c.source));
        // Only the centre of the 3 x 3 picture is addressed, which leaves a ring of pixels to show
        // a copy that spills over.
        destination.BitBlt(1, 1, 1, 1, source, 0, 0, c.op);
        EXPECT_EQ(destination.Pixel(1, 1), c.expected);
        EXPECT_EQ(destination.Pixel(0, 0), c.destination) << "outside the block";
    }
}

// Mask first with AND, sprite second with OR: white mask keeps the square,
// black mask with a coloured sprite shows the sprite, black on black stays black.
TEST(PictureBitBlt, MaskThenSpriteFollowsTheMaskConvention) {
    struct SpriteCase {
        const char* name;
        QRgb mask;
        QRgb sprite;
        QRgb expected;
    };
    constexpr QRgb kSquare = 0xFF3A7BD5;
    const SpriteCase cases[] = {
        {"white mask keeps the square", kWhite, kBlack, kSquare},
        {"black mask shows the sprite", kBlack, 0xFF757575, 0xFF757575},
        {"black detail stays black", kBlack, kBlack, kBlack},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture square(1, 1, QColor::fromRgb(kSquare));
        // The sheet is one pixel wide: it is filled with the sprite colour, then its lower pixel
        // is replaced by the mask.
        Picture sheet(1, 2, QColor::fromRgb(c.sprite));
        sheet.SetPixel(0, 1, c.mask);
        // The order cannot be swapped. With a black mask, OR first and AND second would wipe out
        // the sprite that was just drawn and leave black.
        square.BitBlt(0, 0, 1, 1, sheet, 0, 1, SRCAND);
        square.BitBlt(0, 0, 1, 1, sheet, 0, 0, SRCPAINT);
        EXPECT_EQ(square.Pixel(0, 0), c.expected);
    }
}

struct ClipCase {
    const char* name;
    // The block's place and size in the destination, then the source pixel that belongs to the
    // block's top left, even when that pixel lies outside the source.
    int x, y, w, h, sourceX, sourceY;
};

// Destination 8 x 6, source 5 x 4 with a colour per pixel: each destination
// pixel inside the block shows its source pixel if that exists, else stays.
TEST(PictureBitBlt, ClipsAtTheEdgesOfBothPictures) {
    // Clipping one side must not shift the other. With the block at (-2, -1), destination (0, 0)
    // shows source (2, 1). With the source starting at (-2, -3) and the block at (1, 1), source
    // (0, 0) appears at destination (3, 4).
    const ClipCase cases[] = {
        {"inside both", 2, 1, 3, 2, 1, 1},
        {"past the destination's right and bottom", 6, 4, 5, 4, 0, 0},
        {"negative destination", -2, -1, 5, 4, 0, 0},
        {"negative source", 1, 1, 5, 4, -2, -3},
        {"past the source's right and bottom", 0, 0, 8, 6, 3, 2},
        {"wholly outside the destination", 9, 0, 3, 3, 0, 0},
        {"wholly outside the source", 0, 0, 3, 3, 5, 0},
        {"empty block", 1, 1, 0, 3, 0, 0},
    };
    const Picture source(5, 4, Qt::black, test::PatternImage(5, 4, 1));
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture destination(8, 6, QColor::fromRgb(kBackground));
        destination.BitBlt(c.x, c.y, c.w, c.h, source, c.sourceX, c.sourceY, SRCCOPY);
        for (int y = 0; y < destination.Height(); ++y) {
            for (int x = 0; x < destination.Width(); ++x) {
                // Works backwards from a destination pixel to the source pixel it should show, so
                // the expected value needs no clipping arithmetic of its own.
                const int sx = x - c.x + c.sourceX;
                const int sy = y - c.y + c.sourceY;
                const bool inBlock = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                const bool inSource =
                    sx >= 0 && sx < source.Width() && sy >= 0 && sy < source.Height();
                const QRgb expected = inBlock && inSource ? source.Pixel(sx, sy) : kBackground;
                EXPECT_EQ(destination.Pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(PictureBitBlt, OverlappingCopyWithinOnePictureReadsTheOldPixels) {
    const QImage pattern = test::PatternImage(6, 6, 2);
    // The two shifts go in opposite directions. A copy running from top left to bottom right would
    // overwrite pixels it still has to read with the first shift, and one running the other way
    // would do so with the second.
    for (const QPoint shift : {QPoint(1, 1), QPoint(-1, -2)}) {
        // Packs the shift into one number for the trace: 11 for (1, 1) and -12 for (-1, -2).
        SCOPED_TRACE(shift.x() * 10 + shift.y());
        Picture picture(6, 6, Qt::black, pattern);
        // The copy keeps the old pixels, as the next call uses the same picture for source and
        // destination.
        const Picture original = picture;
        picture.BitBlt(shift.x(), shift.y(), 6, 6, picture, 0, 0, SRCCOPY);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const QPoint from(x - shift.x(), y - shift.y());
                // Pixels whose source falls outside the picture keep their old colour; after the
                // shift by (1, 1) these are the top row and the left column.
                const QRgb expected = QRect(0, 0, 6, 6).contains(from)
                                          ? original.Pixel(from.x(), from.y())
                                          : original.Pixel(x, y);
                EXPECT_EQ(picture.Pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

// Points come out row by row and from left to right, an order that callers comparing with a fixed
// list depend on. A line drawn in the background colour would not be found.
std::vector<QPoint> InkedPixels(const Picture& picture) {
    std::vector<QPoint> inked;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != kBackground) inked.emplace_back(x, y);
        }
    }
    return inked;
}

struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
};

// Every line covers its start point, not its end point, one pixel per step of
// its longer axis, each within half a pixel of the ideal line.
TEST(PictureLine, CoversTheStartPointAndLeavesOutTheEndPoint) {
    // Both axes are covered in both directions, because leaving out the end point must follow the
    // drawing direction: the same row drawn backwards leaves out its other end.
    const LineCase cases[] = {
        {"horizontal", {1, 2}, {7, 2}}, {"horizontal backwards", {7, 2}, {1, 2}},
        {"vertical", {3, 0}, {3, 9}},   {"vertical upwards", {3, 9}, {3, 0}},
        {"diagonal", {0, 0}, {6, 6}},   {"shallow", {0, 1}, {9, 4}},
        {"steep", {8, 0}, {5, 9}},      {"shallow backwards", {9, 8}, {0, 5}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(10, 10, QColor::fromRgb(kBackground));
        picture.MoveTo(c.from.x(), c.from.y());
        picture.LineTo(c.to.x(), c.to.y());
        const std::vector<QPoint> inked = InkedPixels(picture);
        const QPoint delta = c.to - c.from;
        // The longer axis sets the number of pixels. From (0, 1) to (9, 4) that is nine, with x
        // from 0 to 8 and the point at x 9 left out.
        const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
        EXPECT_EQ(static_cast<int>(inked.size()), steps);
        EXPECT_NE(picture.Pixel(c.from.x(), c.from.y()), kBackground);
        EXPECT_EQ(picture.Pixel(c.to.x(), c.to.y()), kBackground);
        const double length = std::hypot(delta.x(), delta.y());
        for (const QPoint p : inked) {
            const QPoint r = p - c.from;
            // The cross product divided by the length is the distance at right angles to the ideal
            // line. For the steep line, point (7, 2) gives 3 / 9.49, about 0.32. No case has equal
            // ends, so the length is never zero.
            const double distance = std::abs(r.x() * delta.y() - r.y() * delta.x()) / length;
            // The tiny margin absorbs floating-point rounding for points lying exactly half a
            // pixel away.
            EXPECT_LE(distance, 0.5 + 1e-9) << "at " << p.x() << ", " << p.y();
        }
    }
}

TEST(PictureLine, FourLinesCloseAnOutlineWithEveryPixelOnce) {
    Picture picture(6, 5, QColor::fromRgb(kBackground));
    // Each corner left out as an end point is drawn as the start of the next line. The lines cover
    // 5 + 4 + 5 + 4 = 18 pixels, exactly the border of a 6 x 5 picture, and the last one ends on
    // the pixel where the first began.
    picture.MoveTo(0, 0);
    picture.LineTo(5, 0);
    picture.LineTo(5, 4);
    picture.LineTo(0, 4);
    picture.LineTo(0, 0);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool border = x == 0 || x == 5 || y == 0 || y == 4;
            EXPECT_EQ(picture.Pixel(x, y) != kBackground, border) << "at " << x << ", " << y;
        }
    }
}

TEST(PictureLine, IsClippedAndContinuesFromItsEndPoint) {
    Picture picture(5, 5, QColor::fromRgb(kBackground));
    // The line starts left of the picture and ends right of it, so just the five pixels in between
    // can appear.
    picture.MoveTo(-3, 2);
    picture.LineTo(8, 2);
    // Starts at (8, 2), where the previous line ended. The current position must be the unclipped
    // end; had it stopped at the picture's edge, this line would leave ink.
    picture.LineTo(8, 8);  // wholly outside
    const std::vector<QPoint> expected = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(InkedPixels(picture), expected);
}

TEST(PictureLine, ZeroLengthDrawsNothing) {
    Picture picture(4, 4, QColor::fromRgb(kBackground));
    picture.MoveTo(2, 2);
    // Start and end are the same point, and as the end point is left out, nothing remains to draw.
    picture.LineTo(2, 2);
    EXPECT_TRUE(InkedPixels(picture).empty());
}

TEST(PicturePen, DefaultsToTheForeColourAndSelectingReturnsThePrevious) {
    Picture picture(4, 1, QColor::fromRgb(kBackground));
    picture.SetForeColor(QColor(10, 200, 30));
    picture.MoveTo(0, 0);
    // One step colours a single pixel and moves on to the next, so the later calls need no MoveTo
    // and each pen gets a pixel of its own.
    picture.LineTo(1, 0);
    EXPECT_EQ(picture.Pixel(0, 0), qRgb(10, 200, 30));

    // The returned pen is the only record of the earlier colour here; it is kept so that it can be
    // selected again afterwards.
    const Pen previous = picture.SelectPen(Pen{QColor(250, 0, 5)});
    EXPECT_EQ(previous.color, QColor(10, 200, 30));
    picture.LineTo(2, 0);
    EXPECT_EQ(picture.Pixel(1, 0), qRgb(250, 0, 5));

    picture.SelectPen(previous);
    picture.LineTo(3, 0);
    EXPECT_EQ(picture.Pixel(2, 0), qRgb(10, 200, 30));
}

class PictureText : public ::testing::Test {
protected:
    PictureText() : picture_(120, 60, QColor::fromRgb(kBackground)) {
        picture_.SetForeColor(QColor(0, 255, 0));
    }
    // Comes back null when no pixel differs from the background.
    QRect Ink() const { return test::InkBounds(picture_, QRect(0, 0, 120, 60), kBackground); }
    Picture picture_;
};

TEST_F(PictureText, PrintDrawsBelowAndRightOfTheTextPositionAndMovesToTheNextLine) {
    picture_.CurrentX = 30;
    picture_.CurrentY = 12;
    // The H reaches high and the g hangs below the baseline, so the ink tests both the top and the
    // bottom limit.
    picture_.Print("Hg");
    const float lineHeight = picture_.TextHeight();
    const QRect ink = Ink();
    ASSERT_FALSE(ink.isNull());
    // Glyph edges may stray slightly from their measured box, so one pixel of room is given on
    // either side: 29 on the left and 31 plus the text width on the right.
    EXPECT_GE(ink.left(), 29);
    EXPECT_GE(ink.top(), 12);
    EXPECT_LE(ink.bottom(), 12 + std::ceil(lineHeight));
    EXPECT_LE(ink.right(), 31 + std::ceil(picture_.TextWidth("Hg")));
    // The next line starts at the left edge, not at the 30 where this one began.
    EXPECT_EQ(picture_.CurrentX, 0.0f);
    EXPECT_FLOAT_EQ(picture_.CurrentY, 12 + lineHeight);
}

TEST_F(PictureText, TextIsInTheForeColour) {
    QFont big = picture_.Font();
    big.setPixelSize(30);
    picture_.SetFont(big);
    picture_.Print("I");
    QSet<QRgb> colours;
    for (int y = 0; y < picture_.Height(); ++y) {
        for (int x = 0; x < picture_.Width(); ++x) colours.insert(picture_.Pixel(x, y));
    }
    // One pixel of the exact colour is enough here; the larger font gives strokes broad enough to
    // hold it.
    EXPECT_TRUE(colours.contains(qRgb(0, 255, 0)));
}

// Labels are printed again over themselves without clearing, so text must not
// blend into what lies under it, whatever font the caller asks for.
TEST_F(PictureText, TextPrintedOverItselfKeepsItsPixels) {
    struct FontCase {
        const char* name;
        QFont::StyleStrategy strategy;
        float x;
        float y;
    };
    const FontCase cases[] = {
        {"default", QFont::PreferDefault, 3, 2},
        {"antialiasing asked for", QFont::PreferAntialias, 3, 2},
        {"between pixels", QFont::PreferAntialias, 3.4f, 2.6f},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font = picture_.Font();
        font.setPixelSize(17);
        font.setStyleStrategy(c.strategy);
        picture_.SetFont(font);
        // Removes the previous case's text, so that each font starts on an empty background.
        picture_.Cls();
        const auto printAtTheSamePlace = [&] {
            // Print leaves the position on the next line, so both coordinates have to be set again
            // before every repeat.
            picture_.CurrentX = c.x;
            picture_.CurrentY = c.y;
            picture_.Print("Wg8");
        };
        printAtTheSamePlace();
        const Picture once = picture_;
        QSet<QRgb> colours;
        for (int y = 0; y < once.Height(); ++y) {
            for (int x = 0; x < once.Width(); ++x) colours.insert(once.Pixel(x, y));
        }
        // Exactly two colours may occur. A smoothed glyph edge would add a third, and such edges
        // grow denser each time the text is printed over itself.
        EXPECT_EQ(colours, (QSet<QRgb>{kBackground, qRgb(0, 255, 0)}));
        // With the first print above, the text is drawn twenty times in all.
        for (int i = 0; i < 19; ++i) printAtTheSamePlace();
        EXPECT_TRUE(test::BlocksEqual(picture_, 0, 0, once, 0, 0, once.Width(), once.Height()));
    }
}

TEST_F(PictureText, EmptyLineAdvancesWithoutDrawing) {
    // A nonzero start makes it visible that even an empty line returns to the left edge.
    picture_.CurrentX = 5;
    picture_.Print("");
    EXPECT_TRUE(Ink().isNull());
    EXPECT_EQ(picture_.CurrentX, 0.0f);
    EXPECT_FLOAT_EQ(picture_.CurrentY, picture_.TextHeight());
    EXPECT_GT(picture_.TextHeight(), 0.0f);
}

TEST_F(PictureText, ClsFillsWithTheBackColourAndReturnsToTheTopLeft) {
    picture_.Print("Some text");
    // The new colour is set before clearing and then used to look for ink, so any remainder of the
    // text or of the old background is found.
    picture_.SetBackColor(QColor(1, 2, 3));
    picture_.Cls();
    EXPECT_TRUE(test::InkBounds(picture_, QRect(0, 0, 120, 60), qRgb(1, 2, 3)).isNull());
    EXPECT_EQ(picture_.CurrentX, 0.0f);
    EXPECT_EQ(picture_.CurrentY, 0.0f);
}

TEST_F(PictureText, WiderTextMeasuresWider) {
    EXPECT_GT(picture_.TextWidth("10"), picture_.TextWidth("1"));
    EXPECT_GT(picture_.TextWidth("1"), 0.0f);
}

TEST(PictureRefresh, CountsEveryRefreshAndCallsTheHook) {
    Picture picture(2, 2, Qt::white);
    int hookCalls = 0;
    // This refresh happens before a hook exists; it must still be counted, which explains 3
    // refreshes against 2 hook calls.
    picture.Refresh();
    picture.SetRefreshHook([&hookCalls] { ++hookCalls; });
    picture.Refresh();
    picture.Refresh();
    EXPECT_EQ(picture.RefreshCount(), 3);
    EXPECT_EQ(hookCalls, 2);
}

TEST(PictureImage, StartsWithTheBuiltInImageOverTheBackColour) {
    // The image is smaller than the picture, so it fills the 2 x 2 corner at the top left and is
    // neither stretched nor centred.
    const Picture picture(4, 3, QColor::fromRgb(kBackground), test::PatternImage(2, 2, 3));
    const QImage pattern = test::PatternImage(2, 2, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const QRgb expected = x < 2 && y < 2 ? pattern.pixel(x, y) : kBackground;
            EXPECT_EQ(picture.Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(picture.Image().format(), QImage::Format_RGB888);
}

TEST(PictureImage, SetSizeKeepsThePixelsThatStillFit) {
    const QImage pattern = test::PatternImage(4, 4, 4);
    Picture picture(4, 4, QColor::fromRgb(kBackground), pattern);
    // One side shrinks while the other grows: column 3 is lost, and rows 4 and 5 are new and take
    // the back colour.
    picture.SetSize(3, 6);
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 3; ++x) {
            const QRgb expected = y < 4 ? pattern.pixel(x, y) : kBackground;
            EXPECT_EQ(picture.Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace seawrangler
