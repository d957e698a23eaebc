// The built-in art at the sizes of square that occur on scaled screens: the
// masks stay pure black and white, each sprite stands on black, the shapes
// keep their proportions and directions, and turned pieces are the pieces
// turned.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QTransform>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtGeometry.h"
#include "art/ArtSet.h"
#include "art/DesignGrid.h"
#include "art/ExplosionArt.h"
#include "art/HullShape.h"
#include "art/ShipArt.h"

namespace seawrangler::art {
namespace {

constexpr QSize kNaturalSize(kDesignSize, kDesignSize);

// 1.25x gives squares of 30 or 31 pixels, 1.5x of 36 or 37, each way, so a
// square may be a pixel taller than wide or wider than tall; 2x and 3x give
// 48 and 72.
const std::vector<QSize> kSizesThatOccur{{30, 30}, {31, 31}, {36, 36}, {37, 37},
                                         {48, 48}, {72, 72}, {36, 37}, {37, 36}};
const std::vector<QSize> kNaturalAndOccurringSizes = [] {
    std::vector<QSize> sizes = kSizesThatOccur;
    sizes.push_back(kNaturalSize);
    return sizes;
}();

// A shape symmetric about the middle cannot be an odd number of pixels wide
// in an even square, so against the natural size it may gain or lose a
// pixel along each side.
constexpr double kPixelsAlongEachSide = 2.0;

// Where the up arrow is in the set, and the quarter turns that bring it to
// each arrow of the set: left, up, right, down.
constexpr std::size_t kUpArrow = 1;
constexpr int kTurnsFromUp[] = {1, 0, 3, 2};

std::string Name(QSize tile) {
    return std::to_string(tile.width()) + "x" + std::to_string(tile.height());
}

struct Sheet {
    std::string name;
    QImage image;
    int columns;
};

std::vector<Sheet> SheetsOf(const ArtSet& art, QSize tile) {
    return {{"ships", art.ships, kShipPieces},
            {"grayed", art.grayed, kShipPieces},
            {"ships turned", DrawShipSheet(HullShade::Normal, tile, 1), kShipPieces},
            {"crosshair", art.crosshair, 1},
            {"explosion", art.explosion, kExplosionFrames}};
}

using NamedImage = std::pair<std::string, QImage>;

std::vector<NamedImage> TilesOf(const ArtSet& art) {
    std::vector<NamedImage> tiles{{"water", art.water}, {"burning", art.burning}};
    for (std::size_t i = 0; i < art.arrows.size(); ++i) {
        tiles.emplace_back("arrow " + std::to_string(i + 1), art.arrows[i]);
    }
    return tiles;
}

QImage Sprite(const QImage& sheet, int column, QSize tile) {
    return sheet.copy(column * tile.width(), 0, tile.width(), tile.height());
}

QImage Mask(const QImage& sheet, int column, QSize tile) {
    return sheet.copy(column * tile.width(), tile.height(), tile.width(), tile.height());
}

double CoveredShare(const QImage& mask) {
    int covered = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) covered += mask.pixel(x, y) == kBlack;
    }
    return static_cast<double>(covered) / (mask.width() * mask.height());
}

// Counter-clockwise on the screen, by Qt's own turning.
QImage TurnedByQt(const QImage& image, int quarterTurns) {
    return image.transformed(QTransform().rotate(-90.0 * quarterTurns));
}

TEST(ArtSizes, EveryPictureIsAsLargeAsAsked) {
    for (QSize tile : kSizesThatOccur) {
        SCOPED_TRACE(Name(tile));
        const ArtSet art = DrawArtSet(tile);
        for (const auto& [name, image] : TilesOf(art)) EXPECT_EQ(image.size(), tile) << name;
        for (const Sheet& sheet : SheetsOf(art, tile)) {
            EXPECT_EQ(sheet.image.size(), QSize(sheet.columns * tile.width(), 2 * tile.height()))
                << sheet.name;
        }
    }
}

// A grey mask pixel under SRCAND and SRCPAINT mixes the sprite's colour
// with the square's instead of choosing one of them; a sprite that is not
// black where its mask lets the square through tints the square.
TEST(ArtSizes, MasksArePureBlackAndWhiteAndSpritesStandOnBlack) {
    for (QSize tile : kSizesThatOccur) {
        for (const Sheet& sheet : SheetsOf(DrawArtSet(tile), tile)) {
            SCOPED_TRACE(sheet.name + " at " + Name(tile));
            int grey = 0;
            int tinting = 0;
            for (int column = 0; column < sheet.columns; ++column) {
                const QImage mask = Mask(sheet.image, column, tile);
                const QImage sprite = Sprite(sheet.image, column, tile);
                for (int y = 0; y < tile.height(); ++y) {
                    for (int x = 0; x < tile.width(); ++x) {
                        const QRgb m = mask.pixel(x, y);
                        grey += m != kBlack && m != kWhite;
                        tinting += m == kWhite && sprite.pixel(x, y) != kBlack;
                    }
                }
            }
            EXPECT_EQ(grey, 0) << "mask pixels neither black nor white";
            EXPECT_EQ(tinting, 0) << "sprite pixels not black where the mask shows the square";
        }
    }
}

// The drawing may take a piece's mask from either sheet.
TEST(ArtSizes, GrayedPiecesHaveTheMasksOfTheNormalOnes) {
    for (QSize tile : kSizesThatOccur) {
        SCOPED_TRACE(Name(tile));
        const ArtSet art = DrawArtSet(tile);
        for (int piece = 0; piece < kShipPieces; ++piece) {
            EXPECT_TRUE(Mask(art.grayed, piece, tile) == Mask(art.ships, piece, tile))
                << "piece " << piece;
        }
    }
}

TEST(ArtSizes, ShipPiecesCoverTheSameShareOfTheirSquareAtEverySize) {
    const QImage natural = DrawArtSet(kNaturalSize).ships;
    for (QSize tile : kSizesThatOccur) {
        const QImage ships = DrawArtSet(tile).ships;
        for (int piece = 0; piece < kShipPieces; ++piece) {
            SCOPED_TRACE("piece " + std::to_string(piece) + " at " + Name(tile));
            EXPECT_NEAR(CoveredShare(Mask(ships, piece, tile)),
                        CoveredShare(Mask(natural, piece, kNaturalSize)),
                        kPixelsAlongEachSide / tile.width());
        }
    }
}

// A piece turned a quarter for a square a pixel taller than wide is the
// upright piece of a square a pixel wider than tall, turned.
TEST(ArtSizes, ATurnedPieceIsThePieceTurned) {
    for (QSize tile : kNaturalAndOccurringSizes) {
        for (int turns = 1; turns < 4; ++turns) {
            const QSize uprightTile = turns % 2 == 1 ? tile.transposed() : tile;
            const QImage upright = DrawShipSheet(HullShade::Normal, uprightTile);
            const QImage turned = DrawShipSheet(HullShade::Normal, tile, turns);
            for (int piece = 0; piece < kShipPieces; ++piece) {
                SCOPED_TRACE("piece " + std::to_string(piece) + " turned " +
                             std::to_string(turns) + " at " + Name(tile));
                EXPECT_TRUE(Sprite(turned, piece, tile) ==
                            TurnedByQt(Sprite(upright, piece, uprightTile), turns))
                    << "the sprite is not the upright one turned";
                EXPECT_TRUE(Mask(turned, piece, tile) ==
                            TurnedByQt(Mask(upright, piece, uprightTile), turns))
                    << "the mask is not the upright one turned";
            }
        }
    }
}

// The arrow's own colours are greys; the water and its shadow are blues.
bool OnArrow(QRgb pixel) {
    constexpr int kMostBlueOfAGrey = 16;
    return qBlue(pixel) - qRed(pixel) < kMostBlueOfAGrey;
}

QImage ArrowShape(const QImage& arrow) {
    QImage shape(arrow.size(), QImage::Format_RGB888);
    for (int y = 0; y < arrow.height(); ++y) {
        for (int x = 0; x < arrow.width(); ++x) {
            shape.setPixel(x, y, OnArrow(arrow.pixel(x, y)) ? kBlack : kWhite);
        }
    }
    return shape;
}

int ArrowPixelsInRow(const QImage& shape, int y) {
    int count = 0;
    for (int x = 0; x < shape.width(); ++x) count += shape.pixel(x, y) == kBlack;
    return count;
}

// The light stays at the top left, so only the arrow's shape turns. An arrow
// turned a quarter for a square a pixel taller than wide is the up arrow of
// a square a pixel wider than tall, turned.
TEST(ArtSizes, EveryArrowIsTheUpArrowTurnedToItsHeading) {
    for (QSize tile : kNaturalAndOccurringSizes) {
        const ArtSet art = DrawArtSet(tile);
        const ArtSet transposed = DrawArtSet(tile.transposed());
        for (std::size_t i = 0; i < art.arrows.size(); ++i) {
            SCOPED_TRACE("arrow " + std::to_string(i + 1) + " at " + Name(tile));
            const ArtSet& upright = kTurnsFromUp[i] % 2 == 1 ? transposed : art;
            EXPECT_TRUE(ArrowShape(art.arrows[i]) ==
                        TurnedByQt(ArrowShape(upright.arrows[kUpArrow]), kTurnsFromUp[i]))
                << "the arrow's pixels are not the up arrow's turned";
        }
    }
}

TEST(ArtSizes, TheUpArrowPointsUpAndCoversTheSameShareAtEverySize) {
    const double naturalShare =
        CoveredShare(ArrowShape(DrawArtSet(kNaturalSize).arrows[kUpArrow]));
    for (QSize tile : kSizesThatOccur) {
        SCOPED_TRACE(Name(tile));
        const QImage up = ArrowShape(DrawArtSet(tile).arrows[kUpArrow]);
        int top = 0;
        while (top < up.height() && ArrowPixelsInRow(up, top) == 0) ++top;
        int bottom = up.height() - 1;
        while (bottom > top && ArrowPixelsInRow(up, bottom) == 0) --bottom;
        EXPECT_LT(ArrowPixelsInRow(up, top), ArrowPixelsInRow(up, bottom))
            << "the narrow end, the tip, should be the top";
        EXPECT_NEAR(CoveredShare(up), naturalShare, kPixelsAlongEachSide / tile.width());
    }
}

// The water texture repeats every design square, so tiles laid side by side
// continue each other if their pixels sample it evenly across the edge: the
// step from the last pixel of one tile to the first of the next is the step
// between any two neighbours, and the pixels lie mirrored about the middle.
TEST(DesignGrid, PixelsOfNeighbouringTilesAreEvenlySpacedAcrossTheirEdge) {
    constexpr double kRounding = 1e-9;
    for (QSize tile : kSizesThatOccur) {
        SCOPED_TRACE(Name(tile));
        const DesignGrid grid(tile);
        const int last = tile.width() - 1;
        const double step = grid.Centre(1, 0).x - grid.Centre(0, 0).x;
        EXPECT_NEAR(step, static_cast<double>(kDesignSize) / tile.width(), kRounding);
        EXPECT_NEAR(grid.Centre(0, 0).x + kDesignSize - grid.Centre(last, 0).x, step, kRounding);
        for (int x = 0; x <= last; ++x) {
            EXPECT_EQ(grid.Centre(x, 0).x, -grid.Centre(last - x, 0).x) << "pixel " << x;
        }
        const int bottom = tile.height() - 1;
        EXPECT_NEAR(grid.Centre(0, 0).y + kDesignSize - grid.Centre(0, bottom).y,
                    static_cast<double>(kDesignSize) / tile.height(), kRounding);
    }
}

// Every picture of a set, tiles and sheets alike.
std::vector<NamedImage> PicturesOf(const ArtSet& art, QSize tile) {
    std::vector<NamedImage> pictures = TilesOf(art);
    for (const Sheet& sheet : SheetsOf(art, tile)) pictures.emplace_back(sheet.name, sheet.image);
    return pictures;
}

// At three times the natural size the middle pixel of every 3 x 3 block
// lies where a natural pixel's centre does, so it shows what that pixel
// shows, but for a few pixels on the edge of a shape that rounding tips.
// Anything measured in pixels rather than in units of the square shows
// along all its edges.
TEST(ArtSizes, AtThreeTimesTheSizeEachBlockShowsTheNaturalPixel) {
    constexpr int kTimes = 3;
    constexpr double kMostTippedShare = 0.01;
    const QSize large(kTimes * kDesignSize, kTimes * kDesignSize);
    const auto natural = PicturesOf(DrawArtSet(kNaturalSize), kNaturalSize);
    const auto enlarged = PicturesOf(DrawArtSet(large), large);
    for (std::size_t i = 0; i < natural.size(); ++i) {
        SCOPED_TRACE(natural[i].first);
        const QImage& small = natural[i].second;
        const QImage& big = enlarged[i].second;
        int differing = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                differing += small.pixel(x, y) != big.pixel(kTimes * x + 1, kTimes * y + 1);
            }
        }
        EXPECT_LE(differing, kMostTippedShare * small.width() * small.height());
    }
}

}  // namespace
}  // namespace seawrangler::art
