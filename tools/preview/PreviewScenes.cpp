// The preview's scenes. Everything goes through the game's drawing functions;
// only the crosshair and the single explosion frames are composed here, by the
// same mask convention the game uses.
#include "PreviewScenes.h"

#include <array>

#include "art/ExplosionArt.h"
#include "core/Board.h"
#include "core/Coord.h"
#include "core/Fleet.h"
#include "core/ShipGeometry.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/Explosion.h"
#include "render/MaskedSprite.h"
#include "render/ShipSprites.h"

namespace seawrangler::preview {
namespace {

// Draws the preview's boards and cuts single squares out of them. A board starts as an EmptyBoard
// of one tile code, is painted on and is returned as a whole Picture. BoardScenes hands out such
// boards under their names, while TileRows draws its own and takes squares from them through
// SquareImage and SquaresFrom. The squares it takes are written out by hand, so moving a ship, an
// explosion row or a crosshair means changing TileRows too.
inline constexpr int kSettings = 4;

// A ship runs right or down from its start, its leftmost or topmost square: {7, 1} with length 4
// across covers x 7 to 10.
struct PlacedShip {
    Coord start;
    int length;
    bool horizontal;
};

// Every length lying both ways; the second 3 and two ships touch the right
// and bottom edges, where a ship's walk ends at the board's edge.
constexpr std::array<PlacedShip, 8> kShowcaseShips{{
    {{1, 1}, 5, true},
    {{7, 1}, 4, true},
    {{1, 3}, 3, true},
    {{5, 3}, 2, true},
    {{2, 5}, 5, false},
    {{4, 5}, 4, false},
    {{6, 5}, 3, false},
    {{10, 8}, 3, false},
}};

// A ship square with no neighbour of its code.
constexpr Coord kLoneSquare{8, 6};

// Nothing here checks for the board's edge or for overlap, so the entries of kShowcaseShips must
// fit by themselves.
Board ShowcaseFleet() {
    Board fleet;
    FillBoard(fleet, kindWater);
    for (const PlacedShip& ship : kShowcaseShips) {
        for (int i = 0; i < ship.length; ++i) {
            const Coord square = ship.horizontal ? Coord{ship.start.x + i, ship.start.y}
                                                 : Coord{ship.start.x, ship.start.y + i};
            // The code depends on length alone, so two ships of one length are told apart only by
            // the water between them.
            fleet(square).kind = KindOfShip(ship.length);
        }
    }
    fleet(kLoneSquare).kind = kindShip2;
    return fleet;
}

Picture EmptyBoard(ImageHolders& holders, int tileCode) {
    Picture picture = NewBoardPicture();
    DrawEmptyBoard(picture, tileCode, holders);
    return picture;
}

// sheetX is the left edge of the wanted frame in the sheet, in pixels; a sheet of one sprite takes
// 0.
void PaintSprite(Picture& picture, Coord square, const Picture& sheet, int sheetX) {
    DrawMaskedSprite(picture, SquareTopLeft(square), sheet, QPoint(sheetX, 0));
}

Picture ShipsBoard(ImageHolders& holders, bool grayed) {
    Picture picture = EmptyBoard(holders, kindWater);
    const Board fleet = ShowcaseFleet();
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            // Water squares are passed as well, and the whole fleet goes along with each square.
            DrawShipSquare({x, y}, picture, fleet, grayed, holders);
        }
    }
    return picture;
}

// The anchor piece for each direction of the second click, with its arrow.
struct AnchorSetting {
    // The side of the anchor on which the arrow lies; heading is how the piece itself is drawn,
    // and for Down the two differ.
    Direction toward;
    Coord anchor;
    Direction heading;
    ShipPiece piece;
};
// kSettings must match the rows: with fewer, the rest would be value-initialised and still be
// drawn.
constexpr std::array<AnchorSetting, kSettings> kAnchorSettings{{
    {Direction::Left, {3, 2}, Direction::Left, pieceBow},
    {Direction::Up, {3, 6}, Direction::Up, pieceStern},
    {Direction::Right, {7, 2}, Direction::Right, pieceBow},
    {Direction::Down, {7, 5}, Direction::Up, pieceBow},
}};

Picture PlacementBoard(ImageHolders& holders) {
    Picture picture = EmptyBoard(holders, kindWater);
    for (const AnchorSetting& s : kAnchorSettings) {
        // The arrow lands one square from the anchor, {3, 2} towards Left giving {2, 2}, so an
        // anchor needs a free square on that side.
        CopyTile(StepCoord(s.anchor, s.toward), picture, holders.Arrow(s.toward));
        DrawShipPiece(picture, s.anchor, s.heading, s.piece, false, holders);
    }
    return picture;
}

// Row 2: each frame alone over water. Row 4: the animation as it builds up,
// one square per refresh. Row 6: the fire tile.
Picture ExplosionBoard(ImageHolders& holders) {
    Picture picture = EmptyBoard(holders, kindWater);
    for (int frame = 1; frame <= art::kExplosionFrames; ++frame) {
        // Frames count from 1 on the board but from 0 in the sheet: frame 3 goes to {3, 2} and is
        // read from x = 2 * kTile.
        PaintSprite(picture, {frame, 2}, holders.picExplosion, kTile * (frame - 1));
    }
    // The animation plays in one square of scratch, so that picture can keep its stages side by
    // side.
    Picture scratch = picture;
    const Coord exploding{1, 4};
    int refreshes = 0;
    // The hook holds references to locals of this function, so scratch must not outlive the call.
    // Counting comes before copying, so the first refresh fills {1, 4} and the third {3, 4}.
    // TileRows reads kExplosionFrames squares of this row; with fewer refreshes the last ones
    // would show plain water.
    scratch.SetRefreshHook([&] {
        ++refreshes;
        const QPoint from = SquareTopLeft(exploding);
        const QPoint to = SquareTopLeft({refreshes, 4});
        picture.BitBlt(to.x(), to.y(), kTile, kTile, scratch, from.x(), from.y(), SRCCOPY);
    });
    const auto silent = [](int, const QString&) {};
    const auto noPause = [](int) {};
    Explosion(holders, silent, noPause).ShowExplosion(exploding, scratch);
    CopyTile({1, 6}, picture, holders.picExplosie);
    return picture;
}

// The crosshair over water on the player's side and over unknown squares.
Picture CrosshairBoard(ImageHolders& holders) {
    Picture picture = EmptyBoard(holders, kindUnknown);
    // Row 3 becomes water from edge to edge, so {4, 3} has water beneath the crosshair while {7,
    // 6} keeps the unknown tile.
    for (int x = 1; x <= kBoardSize; ++x) CopyTile({x, 3}, picture, holders.picWater);
    PaintSprite(picture, {4, 3}, holders.picDoel, 0);
    PaintSprite(picture, {7, 6}, holders.picDoel, 0);
    return picture;
}

// QImage::copy makes an image of its own, so painting the picture afterwards leaves squares
// already taken unchanged.
QImage SquareImage(const Picture& picture, Coord square) {
    const QPoint at = SquareTopLeft(square);
    return picture.Image().copy(at.x(), at.y(), kTile, kTile);
}

std::vector<QImage> PieceTiles(ImageHolders& holders, bool grayed) {
    std::vector<QImage> tiles;
    Picture picture = EmptyBoard(holders, kindWater);
    for (Direction heading : kAllDirections) {
        for (ShipPiece piece : {pieceBow, pieceMidAft, pieceMidFore, pieceStern}) {
            // All pieces share square {1, 1} without fresh water in between, so each has to cover
            // the one before it completely.
            DrawShipPiece(picture, {1, 1}, heading, piece, grayed, holders);
            tiles.push_back(SquareImage(picture, {1, 1}));
        }
    }
    return tiles;
}

// count squares from first onwards in direction d.
std::vector<QImage> SquaresFrom(const Picture& picture, Coord first, Direction d, int count) {
    std::vector<QImage> tiles;
    // The size is tested before a square is read: ten squares from {1, 1} to the right end at {10,
    // 1}, and the step beyond it is never used. The caller keeps the run on the board.
    for (Coord square = first; static_cast<int>(tiles.size()) < count;
         square = StepCoord(square, d)) {
        tiles.push_back(SquareImage(picture, square));
    }
    return tiles;
}

}  // namespace

// The names become file names in main, so each must be unique or a later scene overwrites an
// earlier one.
std::vector<Scene> BoardScenes(ImageHolders& holders) {
    return {
        {"user-empty", EmptyBoard(holders, kindWater)},
        {"computer-unknown", EmptyBoard(holders, kindUnknown)},
        {"ships-normal", ShipsBoard(holders, false)},
        {"ships-grayed", ShipsBoard(holders, true)},
        {"placement-anchors", PlacementBoard(holders)},
        {"explosion", ExplosionBoard(holders)},
        {"crosshair", CrosshairBoard(holders)},
    };
}

std::vector<TileRow> TileRows(ImageHolders& holders) {
    const Picture explosion = ExplosionBoard(holders);
    const Picture crosshair = CrosshairBoard(holders);
    const Picture ships = ShipsBoard(holders, false);
    const Picture grayed = ShipsBoard(holders, true);
    std::vector<QImage> tiles{holders.picWater.Image(), UnknownTile(holders).Image(),
                              holders.picExplosie.Image()};
    // The row's name spells out the order left, up, right, down, so it must follow kAllDirections;
    // the names of the piece rows depend on it too.
    for (Direction d : kAllDirections) tiles.push_back(holders.Arrow(d).Image());
    // The full top row of ships takes in the 5 at x 1 to 5, water at 6 and the 4 at x 7 to 10.
    return {
        {"tiles: water, unknown, fire, arrows left up right down", tiles},
        {"pieces bow, mid-aft, mid-fore, stern; headings left, up, right, down",
         PieceTiles(holders, false)},
        {"the same, grayed", PieceTiles(holders, true)},
        {"length 5 across, then length 4 at the right edge",
         SquaresFrom(ships, {1, 1}, Direction::Right, kBoardSize)},
        {"length 5 across, grayed", SquaresFrom(grayed, {1, 1}, Direction::Right, kBoardSize)},
        {"length 5 down", SquaresFrom(ships, {2, 5}, Direction::Down, kLongestShip)},
        {"length 3 down to the bottom edge", SquaresFrom(ships, {10, 8}, Direction::Down, 3)},
        {"a lone ship square", {SquareImage(ships, kLoneSquare)}},
        {"explosion frames alone",
         SquaresFrom(explosion, {1, 2}, Direction::Right, art::kExplosionFrames)},
        {"explosion building up",
         SquaresFrom(explosion, {1, 4}, Direction::Right, art::kExplosionFrames)},
        {"crosshair over water, over unknown",
         {SquareImage(crosshair, {4, 3}), SquareImage(crosshair, {7, 6})}},
    };
}

}  // namespace seawrangler::preview
