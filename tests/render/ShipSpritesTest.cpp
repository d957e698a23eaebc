// Ship squares and named pieces against expectations composed independently
// from synthetic sheets: piece choice, turning, sheet, edges and refreshes.
#include "render/ShipSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "SpriteTestImages.h"
#include "core/Board.h"

namespace seawrangler {
namespace {

using test::Block;
using test::BowTipEdge;
using test::ExpectedPiece;
using test::MakePatternedBoard;
using test::MakeSpriteHolders;
using test::WithBlock;

// The distance in pixels between neighbouring squares. The test squares are numbered from 1, so
// square (3, 4) has its block at (75, 100), and the first 25 pixels at the left and top hold no
// ship square.
inline constexpr int kPitch = 25;

// QImage equality also compares the pixel format, so board pictures are brought to Format_RGB32
// before they meet an expectation in that format.
QImage BoardImage(const Picture& picture) {
    return picture.Image().convertToFormat(QImage::Format_RGB32);
}

QImage SquareOf(const Picture& picture, Coord square) {
    return Block(picture, kPitch * square.x, kPitch * square.y);
}

// start is the left or top end, and the ship runs right or down from it. The drawing test treats
// that end as the bow.
struct ShipOnBoard {
    Coord start;
    int length;
    bool horizontal;
};

// Lists the squares from start onwards, which keeps index i in step with the piece lists in
// kPiecesFromBow. A horizontal ship of length 4 at (3, 3) gives (3, 3), (4, 3), (5, 3), (6, 3).
std::vector<Coord> SquaresOf(const ShipOnBoard& ship) {
    std::vector<Coord> squares;
    for (int i = 0; i < ship.length; ++i) {
        squares.push_back(ship.horizontal ? Coord{ship.start.x + i, ship.start.y}
                                          : Coord{ship.start.x, ship.start.y + i});
    }
    return squares;
}

// Water goes down first, so a square off the ships has a known kind and an empty list gives open
// water. Where ships overlap, the later one in the list keeps the square.
Board FleetWith(const std::vector<ShipOnBoard>& ships) {
    Board fleet;
    FillBoard(fleet, kindWater);
    for (const ShipOnBoard& ship : ships) {
        for (Coord square : SquaresOf(ship)) fleet(square).kind = KindOfShip(ship.length);
    }
    return fleet;
}

// ---------------------------------------------------------------- ShipHeading

struct HeadingCase {
    const char* name;
    std::vector<ShipOnBoard> ships;
    std::vector<Coord> loneSquares;  // ship code 6 with no neighbour of its code
    Coord square;
    // Expected result: 0 for water, 2 for a ship square with no neighbour of its code, 3 with such
    // a neighbour left or right, 4 with one above or below.
    int heading;
};

TEST(ShipHeadingTest, FollowsTheNeighboursOfTheSameCode) {
    const std::vector<HeadingCase> cases = {
        {"water", {{{3, 3}, 4, true}}, {}, {3, 4}, 0},
        {"middle of a horizontal ship", {{{3, 3}, 4, true}}, {}, {4, 3}, 3},
        {"bow in column 1", {{{1, 5}, 3, true}}, {}, {1, 5}, 3},
        {"stern in column 10", {{{8, 5}, 3, true}}, {}, {10, 5}, 3},
        {"middle of a vertical ship", {{{6, 2}, 5, false}}, {}, {6, 4}, 4},
        {"bow in row 1", {{{2, 1}, 2, false}}, {}, {2, 1}, 4},
        {"stern in row 10", {{{9, 7}, 4, false}}, {}, {9, 10}, 4},
        {"lone square", {}, {{5, 5}}, {5, 5}, 2},
        {"lone square in the corner", {}, {{10, 10}}, {10, 10}, 2},
        {"lone square beside a ship's corner", {{{6, 6}, 2, true}}, {{5, 5}}, {5, 5}, 2},
    };
    for (const HeadingCase& c : cases) {
        Board fleet = FleetWith(c.ships);
        for (Coord square : c.loneSquares) fleet(square).kind = kindShip3;
        EXPECT_EQ(ShipHeading(c.square, fleet), c.heading) << c.name;
    }
}

TEST(ShipHeadingTest, IgnoresNeighboursOfAnotherCode) {
    Board fleet = FleetWith({{{5, 5}, 3, false}});  // code 6 at (5, 5)..(5, 7)
    // Ships of other codes now stand left and right of (5, 5). Counting either would give 3; the
    // only neighbour of code 6 is (5, 6) below, hence 4.
    fleet(4, 5).kind = kindShip2;
    fleet(6, 5).kind = kindShip4;
    EXPECT_EQ(ShipHeading({5, 5}, fleet), 4);
}

TEST(ShipHeadingTest, ANeighbourLeftOrRightWinsOverOneAboveOrBelow) {
    Board fleet = FleetWith({});
    // The squares form an L with its corner at (5, 5), which therefore has a matching neighbour
    // both to the right and below.
    for (Coord square : {Coord{5, 5}, Coord{5, 6}, Coord{6, 5}}) fleet(square).kind = kindShip3;
    EXPECT_EQ(ShipHeading({5, 5}, fleet), 3);
}

// ------------------------------------------------------------- DrawShipSquare

const std::map<int, std::vector<ShipPiece>> kPiecesFromBow = {
    {2, {pieceBow, pieceStern}},
    {3, {pieceBow, pieceMidFore, pieceStern}},
    {4, {pieceBow, pieceMidFore, pieceMidAft, pieceStern}},
    {5, {pieceBow, pieceMidFore, pieceMidFore, pieceMidAft, pieceStern}},
};

// Open water; touching the edge the walk runs towards (right or bottom); and
// touching the edge behind the bow (left or top).
enum class Placement { Open, FarEdge, NearEdge };

Coord StartFor(Placement placement, int length, bool horizontal) {
    // The last start that still fits: on a board of ten squares a side, a ship of length 4 starts
    // at 7 and ends at 10.
    const int far = kBoardSize + 1 - length;
    switch (placement) {
    case Placement::Open: return horizontal ? Coord{3, 4} : Coord{4, 3};
    case Placement::FarEdge: return horizontal ? Coord{far, 6} : Coord{6, far};
    case Placement::NearEdge: return horizontal ? Coord{1, 6} : Coord{6, 1};
    }
    return {};
}

using ShipParam = std::tuple<int, bool, Placement, bool>;  // length, horizontal, placement, grayed

class DrawShipSquareTest : public ::testing::TestWithParam<ShipParam> {};

// Builds the expected board with ExpectedPiece and WithBlock, then draws the same ship square by
// square and compares whole boards, so a stray pixel outside the ship fails too. The fleet holds
// nothing but ship codes, so DrawShipSquare has to work out the piece and its turn from the
// neighbouring squares.
TEST_P(DrawShipSquareTest, DrawsEachPieceTurnedToTheShipInEitherOrder) {
    const auto [length, horizontal, placement, grayed] = GetParam();
    const ShipOnBoard ship{StartFor(placement, length, horizontal), length, horizontal};
    const Board fleet = FleetWith({ship});
    const std::vector<Coord> squares = SquaresOf(ship);
    ImageHolders holders = MakeSpriteHolders();
    // The sheet's bow points up, which suits a vertical ship as it is. One counter-clockwise turn
    // brings the tip to the left, where a horizontal ship starts.
    const int turns = horizontal ? 1 : 0;

    const Picture untouched = MakePatternedBoard();
    QImage expected = BoardImage(untouched);
    for (int i = 0; i < length; ++i) {
        // The piece is composed over water rather than over the board's pattern, so drawing must
        // replace the old content of the block completely.
        const QImage piece = ExpectedPiece(holders, kPiecesFromBow.at(length)[i], grayed, turns);
        expected = WithBlock(expected, kPitch * squares[i].x, kPitch * squares[i].y, piece);
    }

    // Each pass starts from a fresh copy of the board. Equal results in both orders show that a
    // square's piece depends on the fleet and not on what was drawn before.
    for (const bool bowFirst : {true, false}) {
        SCOPED_TRACE(bowFirst ? "bow first" : "stern first");
        Picture picture = untouched;
        std::vector<Coord> order = squares;
        if (!bowFirst) std::reverse(order.begin(), order.end());
        for (Coord square : order) DrawShipSquare(square, picture, fleet, grayed, holders);

        EXPECT_EQ(BoardImage(picture), expected);
        EXPECT_EQ(picture.RefreshCount(), length);
        EXPECT_EQ(BowTipEdge(SquareOf(picture, squares.front())), horizontal ? 'L' : 'U');
    }
}

// GoogleTest needs unique names made of letters, digits and underscores. A grayed horizontal ship
// of length 4 at the far edge becomes Length4HorizontalFarEdgeGrayed.
std::string ShipParamName(const ::testing::TestParamInfo<ShipParam>& info) {
    const auto [length, horizontal, placement, grayed] = info.param;
    static const std::map<Placement, std::string> kPlacementNames = {
        {Placement::Open, "Open"},
        {Placement::FarEdge, "FarEdge"},
        {Placement::NearEdge, "NearEdge"}};
    return "Length" + std::to_string(length) + (horizontal ? "Horizontal" : "Vertical") +
           kPlacementNames.at(placement) + (grayed ? "Grayed" : "Normal");
}

// Runs 4 x 2 x 3 x 2 = 48 combinations. The generators must stay in the order of the ShipParam
// tuple, because GetParam is unpacked by position.
INSTANTIATE_TEST_SUITE_P(Ships, DrawShipSquareTest,
                         ::testing::Combine(::testing::Values(2, 3, 4, 5), ::testing::Bool(),
                                            ::testing::Values(Placement::Open, Placement::FarEdge,
                                                              Placement::NearEdge),
                                            ::testing::Bool()),
                         ShipParamName);

TEST(DrawShipSquareLoneTest, ASquareWithoutNeighboursShowsTheMiddlePieceUnturned) {
    const std::vector<std::pair<const char*, Coord>> cases = {
        {"open water", {5, 5}},
        {"row 1, the walk leaves the board at once", {5, 1}},
    };
    for (const auto& [name, square] : cases) {
        SCOPED_TRACE(name);
        Board fleet = FleetWith({});
        fleet(square).kind = kindShip3;
        ImageHolders holders = MakeSpriteHolders();
        Picture picture = MakePatternedBoard();
        // Composed before the call below, since DrawShipSquare changes the picture it is given.
        const QImage expected = WithBlock(BoardImage(picture), kPitch * square.x, kPitch * square.y,
                                          ExpectedPiece(holders, pieceMidFore, false, 0));
        DrawShipSquare(square, picture, fleet, false, holders);
        EXPECT_EQ(BoardImage(picture), expected);
        EXPECT_EQ(picture.RefreshCount(), 1);
    }
}

TEST(DrawShipSquareWaterTest, DrawsNothingAndDoesNotRefresh) {
    const Board fleet = FleetWith({{{3, 3}, 4, true}});
    ImageHolders holders = MakeSpriteHolders();
    Picture picture = MakePatternedBoard();
    const QImage before = BoardImage(picture);
    // (3, 4) lies directly below the ship's first square, so water beside a ship must stay
    // untouched as well.
    for (bool grayed : {false, true}) DrawShipSquare({3, 4}, picture, fleet, grayed, holders);
    EXPECT_EQ(BoardImage(picture), before);
    EXPECT_EQ(picture.RefreshCount(), 0);
}

// -------------------------------------------------------------- DrawShipPiece

struct HeadingTurn {
    Direction heading;
    int turns;     // counter-clockwise quarter turns of the piece
    char tipEdge;  // where the bow's tip ends up
};

// Left and Right name the side opposite the bow's tip, while Up and Down name the side the tip is
// on. Change heading, turns and tipEdge together: one counter-clockwise turn moves the tip from
// the top edge to the left, two to the bottom, three to the right.
TEST(DrawShipPieceTest, TurnsEveryPieceByTheHeading) {
    const std::vector<HeadingTurn> cases = {
        {Direction::Left, 3, 'R'},
        {Direction::Up, 0, 'U'},
        {Direction::Right, 1, 'L'},
        {Direction::Down, 2, 'D'},
    };
    // The coordinates differ, so swapping x and y would put the piece at (50, 175) instead of
    // (175, 50).
    const Coord square{7, 2};
    for (const HeadingTurn& c : cases) {
        for (ShipPiece piece : {pieceBow, pieceMidAft, pieceMidFore, pieceStern}) {
            for (bool grayed : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "heading " << static_cast<int>(c.heading) << ", piece " << piece
                             << (grayed ? ", grayed" : ""));
                ImageHolders holders = MakeSpriteHolders();
                Picture picture = MakePatternedBoard();
                const QImage expected =
                    WithBlock(BoardImage(picture), kPitch * square.x, kPitch * square.y,
                              ExpectedPiece(holders, piece, grayed, c.turns));
                DrawShipPiece(picture, square, c.heading, piece, grayed, holders);
                EXPECT_EQ(BoardImage(picture), expected);
                EXPECT_EQ(picture.RefreshCount(), 1);
                // The other sprites carry no tip pixel, so BowTipEdge has nothing to find in them.
                if (piece == pieceBow) {
                    EXPECT_EQ(BowTipEdge(SquareOf(picture, square)), c.tipEdge);
                }
            }
        }
    }
}

TEST(DrawShipPieceTest, AHeadingOutsideOneToFourDrawsNothing) {
    for (int code : {0, 5, -1}) {
        SCOPED_TRACE(code);
        ImageHolders holders = MakeSpriteHolders();
        Picture picture = MakePatternedBoard();
        const QImage before = BoardImage(picture);
        DrawShipPiece(picture, {4, 4}, static_cast<Direction>(code), pieceBow, false, holders);
        EXPECT_EQ(BoardImage(picture), before);
        EXPECT_EQ(picture.RefreshCount(), 0);
    }
}

}  // namespace
}  // namespace seawrangler
