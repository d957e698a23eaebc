// The built-in images as the drawing code receives them: sizes, the mask
// convention of every sprite sheet, ship pieces that join into one hull, and
// an explosion that grows.
#include "render/ImageHolders.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <functional>
#include <string>
#include <vector>

namespace seawrangler {
namespace {

// Both constants carry full alpha because they are compared with whole pixel values, alpha
// included.
constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr int kPieceCount = 4;
constexpr int kFrameCount = 9;
// Of the nine frames, only the first six have their covered area compared.
constexpr int kFireFrames = 6;  // the frames in which the fire ball grows

// The numbers are columns in the sheet, not positions along the hull. From front to back a hull
// reads columns 0, 2, 1, 3, so code that walks a ship cannot simply count upwards.
enum Column { columnBow = 0, columnMidAft = 1, columnMidFore = 2, columnStern = 3 };

using HolderOf = std::function<const Picture&(const ImageHolders&)>;

struct NamedHolder {
    std::string name;
    // The lambdas stored here spell out their return type. Without it they would return a copy,
    // and the reference handed out by the function would point at a destroyed temporary.
    HolderOf holder;
};

class ImageHoldersTest : public ::testing::Test {
protected:
    // The images are loaded once for the whole suite and reached through a const reference, so no
    // test can change what another one sees.
    static void SetUpTestSuite() { holders_ = new ImageHolders(LoadImageHolders()); }
    static void TearDownTestSuite() {
        delete holders_;
        // Clearing the pointer lets the suite be set up again without a stale address left behind.
        holders_ = nullptr;
    }
    static const ImageHolders& Holders() { return *holders_; }

private:
    static ImageHolders* holders_;
};

ImageHolders* ImageHoldersTest::holders_ = nullptr;

// The alpha byte is masked off, so only the 24 colour bits decide.
bool IsBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }
bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }

// A sheet holds one tile per column, sprites in the upper row and masks in the lower. With tiles
// of 24 pixels, x 5 and y 3 in column 2 is sheet pixel (53, 3) for the sprite and (53, 27) for the
// mask.
QRgb Sprite(const Picture& sheet, int column, int x, int y) {
    return sheet.Pixel(column * kTile + x, y);
}
QRgb Mask(const Picture& sheet, int column, int x, int y) {
    return sheet.Pixel(column * kTile + x, kTile + y);
}
// Black in the mask means the sprite owns the pixel, even where the sprite itself is black.
// Coverage therefore has to be read from the mask, as black sprite pixels also occur where nothing
// is covered.
bool Covered(const Picture& sheet, int column, int x, int y) {
    return IsBlack(Mask(sheet, column, x, y));
}

// The result runs from 0 for an empty piece to kTile * kTile for a completely filled one.
int CoveredCount(const Picture& sheet, int column) {
    int count = 0;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) count += Covered(sheet, column, x, y) ? 1 : 0;
    }
    return count;
}

// ---------------------------------------------------------------- sizes

struct SizeCase {
    NamedHolder holder;
    int width;
    int height;
};

TEST_F(ImageHoldersTest, EveryHolderHasItsSize) {
    const std::vector<SizeCase> cases = {
        {{"picWater", [](const ImageHolders& h) -> const Picture& { return h.picWater; }}, 24, 24},
        {{"picOnbekend", [](const ImageHolders& h) -> const Picture& { return h.picOnbekend; }}, 24, 24},
        {{"picExplosie", [](const ImageHolders& h) -> const Picture& { return h.picExplosie; }}, 24, 24},
        {{"picArrow(1)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[0]; }}, 24, 24},
        {{"picArrow(2)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[1]; }}, 24, 24},
        {{"picArrow(3)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[2]; }}, 24, 24},
        {{"picArrow(4)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[3]; }}, 24, 24},
        {{"picShips", [](const ImageHolders& h) -> const Picture& { return h.picShips; }}, 96, 48},
        {{"picGrayed", [](const ImageHolders& h) -> const Picture& { return h.picGrayed; }}, 96, 48},
        {{"picDoel", [](const ImageHolders& h) -> const Picture& { return h.picDoel; }}, 24, 48},
        {{"picExplosion", [](const ImageHolders& h) -> const Picture& { return h.picExplosion; }}, 216, 48},
        {{"picTemp", [](const ImageHolders& h) -> const Picture& { return h.picTemp; }}, 24, 24},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.holder.name);
        const Picture& picture = c.holder.holder(Holders());
        EXPECT_EQ(picture.Width(), c.width);
        EXPECT_EQ(picture.Height(), c.height);
        // This format has three bytes per pixel and no alpha, so raster operations work on colour
        // bits alone.
        EXPECT_EQ(picture.Image().format(), QImage::Format_RGB888);
    }
}

// ---------------------------------------------------------------- tiles

// A tile that failed to load, or the same file loaded twice, shows up as
// two equal tiles.
TEST_F(ImageHoldersTest, EveryTileHoldsItsOwnPicture) {
    const std::vector<NamedHolder> tiles = {
        {"picWater", [](const ImageHolders& h) -> const Picture& { return h.picWater; }},
        {"picExplosie", [](const ImageHolders& h) -> const Picture& { return h.picExplosie; }},
        {"picArrow(1)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[0]; }},
        {"picArrow(2)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[1]; }},
        {"picArrow(3)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[2]; }},
        {"picArrow(4)", [](const ImageHolders& h) -> const Picture& { return h.picArrow[3]; }},
        {"picOnbekend", [](const ImageHolders& h) -> const Picture& { return h.picOnbekend; }},
    };
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Starting j after i compares each pair once and never a tile with itself; seven tiles
        // give 21 comparisons.
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            SCOPED_TRACE(tiles[i].name + " vs " + tiles[j].name);
            EXPECT_NE(tiles[i].holder(Holders()).Image(), tiles[j].holder(Holders()).Image());
        }
    }
}

TEST_F(ImageHoldersTest, ArrowsAndFireLieOverTheWater) {
    // Each picture keeps some water pixels of its own place: the water tile
    // is its background, not a square of plain colour.
    const Picture& water = Holders().picWater;
    std::vector<const Picture*> overWater = {&Holders().picExplosie};
    for (const Picture& arrow : Holders().picArrow) overWater.push_back(&arrow);
    for (const Picture* tile : overWater) {
        int sameAsWater = 0;
        for (int y = 0; y < kTile; ++y) {
            // Each comparison adds 0 or 1, so the sum is the number of pixels identical in place
            // and colour.
            for (int x = 0; x < kTile; ++x) sameAsWater += tile->Pixel(x, y) == water.Pixel(x, y);
        }
        // The lower bound asks for more than one row's worth of matching pixels, so a few chance
        // matches do not pass. The upper bound rejects a tile that is nothing but water.
        EXPECT_GT(sameAsWater, kTile);
        EXPECT_LT(sameAsWater, kTile * kTile);
    }
}

TEST_F(ImageHoldersTest, ArrowOfEachHeadingAndPlainWaterForNoHeading) {
    struct ArrowCase {
        int code;
        const Picture* expected;
    };
    const ImageHolders& h = Holders();
    // Codes 1 to 4 select the array element one lower. The values 0, 5 and -1 lie just outside
    // that range or below it and must fall back to water.
    const ArrowCase cases[] = {
        {0, &h.picWater},    {1, &h.picArrow[0]}, {2, &h.picArrow[1]}, {3, &h.picArrow[2]},
        {4, &h.picArrow[3]}, {5, &h.picWater},    {-1, &h.picWater},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Addresses are compared, not pixels: Arrow has to return the holder's own picture, and an
        // equal copy would fail.
        EXPECT_EQ(&h.Arrow(static_cast<Direction>(c.code)), c.expected);
    }
}

TEST_F(ImageHoldersTest, UnknownSquareIsFlatInTheSchemesMidlightGrey) {
    // The colour is asked of the running application instead of written down, since it depends on
    // the palette in force on the machine.
    const QRgb expected = QGuiApplication::palette().color(QPalette::Midlight).rgb();
    const Picture& unknown = Holders().picOnbekend;
    EXPECT_EQ(unknown.BackColor().rgb(), expected);
    for (int y = 0; y < kTile; ++y) {
        // ASSERT stops at the first wrong pixel; with EXPECT a wrong fill colour would report
        // hundreds of failures.
        for (int x = 0; x < kTile; ++x) ASSERT_EQ(unknown.Pixel(x, y), expected) << x << "," << y;
    }
}

// ---------------------------------------------------------------- the mask convention

struct SheetCase {
    NamedHolder sheet;
    // The number of sprites side by side, which is also the sheet's width in tiles.
    int columns;
};

std::vector<SheetCase> SpriteSheets() {
    return {
        {{"picShips", [](const ImageHolders& h) -> const Picture& { return h.picShips; }}, kPieceCount},
        {{"picGrayed", [](const ImageHolders& h) -> const Picture& { return h.picGrayed; }}, kPieceCount},
        {{"picDoel", [](const ImageHolders& h) -> const Picture& { return h.picDoel; }}, 1},
        {{"picExplosion", [](const ImageHolders& h) -> const Picture& { return h.picExplosion; }},
         kFrameCount},
    };
}

// AND with the mask then OR with the sprite must give exactly the sprite
// where it covers and exactly the destination elsewhere: masks hold only
// pure black and white, a white mask pixel has pure black above it, and a
// coloured sprite pixel has black beneath it.
TEST_F(ImageHoldersTest, SpriteSheetsKeepTheMaskConvention) {
    for (const SheetCase& c : SpriteSheets()) {
        const Picture& sheet = c.sheet.holder(Holders());
        for (int column = 0; column < c.columns; ++column) {
            SCOPED_TRACE(c.sheet.name + " column " + std::to_string(column));
            for (int y = 0; y < kTile; ++y) {
                for (int x = 0; x < kTile; ++x) {
                    const QRgb mask = Mask(sheet, column, x, y);
                    ASSERT_TRUE(IsBlack(mask) || IsWhite(mask)) << x << "," << y;
                    // A coloured pixel above a white mask would mix with the board. OR of 0x757575
                    // onto a kept 0x3A7BD5 gives 0x7F7FF5, which is neither colour. A black sprite
                    // pixel needs no check, because it is valid above either mask: a dark detail
                    // above black, see-through above white.
                    if (!IsBlack(Sprite(sheet, column, x, y))) {
                        ASSERT_TRUE(IsBlack(mask)) << x << "," << y;
                    }
                }
            }
            // A column without coverage would draw nothing, and a fully covered one would hide the
            // water around the shape, so both extremes are refused.
            EXPECT_GT(CoveredCount(sheet, column), 0);
            EXPECT_LT(CoveredCount(sheet, column), kTile * kTile);
        }
    }
}

// ---------------------------------------------------------------- ship pieces

TEST_F(ImageHoldersTest, ShipSheetsShareTheirMasksAndShapes) {
    const Picture& ships = Holders().picShips;
    const Picture& grayed = Holders().picGrayed;
    for (int column = 0; column < kPieceCount; ++column) {
        SCOPED_TRACE(column);
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                // With equal masks, drawing one colouring over the other replaces exactly the same
                // pixels and leaves no rim of the first behind.
                ASSERT_EQ(Mask(ships, column, x, y), Mask(grayed, column, x, y)) << x << "," << y;
                // Black detail lies in the same places in both colourings.
                ASSERT_EQ(IsBlack(Sprite(ships, column, x, y)), IsBlack(Sprite(grayed, column, x, y)))
                    << x << "," << y;
            }
        }
    }
}

TEST_F(ImageHoldersTest, HullGreysAppearInTheirSheets) {
    struct GreyCase {
        NamedHolder sheet;
        // Made with qRgb, which sets full alpha, so it can be compared directly with a sheet
        // pixel.
        QRgb hull;
    };
    const std::vector<GreyCase> cases = {
        {{"picShips", [](const ImageHolders& h) -> const Picture& { return h.picShips; }}, qRgb(117, 117, 117)},
        {{"picGrayed", [](const ImageHolders& h) -> const Picture& { return h.picGrayed; }}, qRgb(177, 177, 177)},
    };
    for (const GreyCase& c : cases) {
        const Picture& sheet = c.sheet.holder(Holders());
        for (int column = 0; column < kPieceCount; ++column) {
            SCOPED_TRACE(c.sheet.name + " column " + std::to_string(column));
            bool found = false;
            // Both loops test found because it is assigned, not accumulated: one more step after a
            // hit would overwrite it with the next pixel's result.
            for (int y = 0; y < kTile && !found; ++y) {
                for (int x = 0; x < kTile && !found; ++x) found = Sprite(sheet, column, x, y) == c.hull;
            }
            EXPECT_TRUE(found);
        }
    }
}

// Pieces stack bow, mid-fore..., mid-aft, stern; a ship of two is bow and
// stern. Where two meet, the hull must have the same width on both sides.
TEST_F(ImageHoldersTest, ConsecutivePiecesJoinEdgeToEdge) {
    struct Join {
        const char* name;
        // The piece lying above the seam; its bottom row touches the top row of the aft piece.
        int fore;
        int aft;
    };
    // The mid-fore piece also has to join itself, since a longer hull repeats it. The last pair
    // covers a ship without any middle piece.
    const Join joins[] = {
        {"bow to mid-fore", columnBow, columnMidFore},
        {"mid-fore to mid-fore", columnMidFore, columnMidFore},
        {"mid-fore to mid-aft", columnMidFore, columnMidAft},
        {"mid-aft to stern", columnMidAft, columnStern},
        {"bow to stern", columnBow, columnStern},
    };
    const Picture& ships = Holders().picShips;
    for (const Join& join : joins) {
        SCOPED_TRACE(join.name);
        int hullWidth = 0;
        for (int x = 0; x < kTile; ++x) {
            // Coverage is compared pixel by pixel along the seam, which is stricter than equal
            // width: two hulls of the same width shifted by one pixel would fail.
            EXPECT_EQ(Covered(ships, join.fore, x, kTile - 1), Covered(ships, join.aft, x, 0)) << x;
            hullWidth += Covered(ships, join.aft, x, 0) ? 1 : 0;
        }
        // Two empty edges would also match each other, so the seam must carry real hull. With a
        // tile of 24 it has to be wider than 6 pixels, yet leave some water beside it.
        EXPECT_GT(hullWidth, kTile / 4);
        EXPECT_LT(hullWidth, kTile);
    }
}

TEST_F(ImageHoldersTest, ShipEndsAreOpenWaterBeyondTheHull) {
    const Picture& ships = Holders().picShips;
    // The outer ends have no neighbour to join, so here coverage must be absent where the seams
    // above require it.
    for (int x = 0; x < kTile; ++x) {
        EXPECT_FALSE(Covered(ships, columnBow, x, 0)) << "bow top row, x " << x;
        EXPECT_FALSE(Covered(ships, columnStern, x, kTile - 1)) << "stern bottom row, x " << x;
    }
    // A bow is pointed: the hull narrows towards its top.
    auto width = [&](int column, int y) {
        int count = 0;
        for (int x = 0; x < kTile; ++x) count += Covered(ships, column, x, y) ? 1 : 0;
        return count;
    };
    // Rows are searched downwards from the top, so the loop ends on the tip of the bow, the first
    // row with any coverage.
    int firstHullRow = 0;
    while (width(columnBow, firstHullRow) == 0) ++firstHullRow;
    // The halving is integer division: a bottom row 17 pixels wide gives 8, and the tip must then
    // be 7 or narrower.
    EXPECT_LT(width(columnBow, firstHullRow), width(columnBow, kTile - 1) / 2);
}

TEST_F(ImageHoldersTest, MidForeIsMidAftMirroredTopToBottom) {
    // Pointers are listed so that no sheet is copied into the initializer list.
    for (const Picture* sheet : {&Holders().picShips, &Holders().picGrayed}) {
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                // Row 0 pairs with the last row of the tile; for 24 rows, row 5 pairs with row 18.
                const int mirroredY = kTile - 1 - y;
                ASSERT_EQ(Sprite(*sheet, columnMidFore, x, y), Sprite(*sheet, columnMidAft, x, mirroredY))
                    << x << "," << y;
                ASSERT_EQ(Mask(*sheet, columnMidFore, x, y), Mask(*sheet, columnMidAft, x, mirroredY))
                    << x << "," << y;
            }
        }
    }
}

// ---------------------------------------------------------------- crosshair and explosion

TEST_F(ImageHoldersTest, CrosshairSpriteIsBlackOverAMaskOfBlackAndWhite) {
    const Picture& doel = Holders().picDoel;
    bool maskHasWhite = false;
    bool maskHasBlack = false;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            // An all-black sprite adds nothing in the OR step, so the crosshair becomes visible
            // through the AND with its mask alone.
            EXPECT_EQ(Sprite(doel, 0, x, y), kBlackPixel) << x << "," << y;
            // The flags collect over all pixels with |=, so one hit is enough. Both colours must
            // occur: all white would leave the square untouched, all black would blot it out.
            maskHasWhite |= Mask(doel, 0, x, y) == kWhitePixel;
            maskHasBlack |= Mask(doel, 0, x, y) == kBlackPixel;
        }
    }
    EXPECT_TRUE(maskHasWhite);
    EXPECT_TRUE(maskHasBlack);
}

TEST_F(ImageHoldersTest, ExplosionGrowsOverItsFirstFrames) {
    const Picture& explosion = Holders().picExplosion;
    // The index starts at 1 because each frame is compared with the one before it. It counts from
    // zero, which is why the message adds one. Five comparisons follow, and the last three of the
    // nine frames are left out.
    for (int frame = 1; frame < kFireFrames; ++frame) {
        EXPECT_GT(CoveredCount(explosion, frame), CoveredCount(explosion, frame - 1))
            << "frame " << frame + 1;
    }
}

}  // namespace
}  // namespace seawrangler
