// Steps, ship squares, free squares and opposite directions, including the
// squares off the board that nothing here may clamp.
#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "TestPrinting.h"
#include "core/ShipGeometry.h"

namespace seawrangler {
namespace {

// Tables of cases feed StepCoord, ShipSquares and OppositeDirection, and boards filled with one
// kind of square feed IsFreeSquare. A coordinate is the column, then the row, both counted from 1,
// with rows growing downwards. StepCoord and ShipSquares may give squares off the board, and
// IsFreeSquare must take such squares and call them free.
constexpr Direction kNoDirection = Direction::None;
// No named direction has this value, so StepCoord must leave the square where it is, just as for
// None. A failed comparison prints it as "direction 7".
const Direction kOutOfRange = static_cast<Direction>(7);

struct StepCase {
    const char* name;
    Coord from;
    Direction direction;
    Coord expected;
};

// A step left from column 1 lands in column 0, and a further one from there gives -1, so column 0
// is no stopping place either.
const StepCase kStepCases[] = {
    {"left", {5, 5}, Direction::Left, {4, 5}},
    {"up", {5, 5}, Direction::Up, {5, 4}},
    {"right", {5, 5}, Direction::Right, {6, 5}},
    {"down", {5, 5}, Direction::Down, {5, 6}},
    {"left off column 1", {1, 5}, Direction::Left, {0, 5}},
    {"down off row 10", {4, 10}, Direction::Down, {4, 11}},
    {"up off row 1", {3, 1}, Direction::Up, {3, 0}},
    {"right off column 10", {10, 3}, Direction::Right, {11, 3}},
    {"on from off the board", {0, 5}, Direction::Left, {-1, 5}},
    {"direction 0 stays", {4, 6}, kNoDirection, {4, 6}},
    {"direction 7 stays", {4, 6}, kOutOfRange, {4, 6}},
};

TEST(StepCoord, StepsOneSquareWithoutClamping) {
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepCoord(c.from, c.direction), c.expected);
    }
}

struct ShipSquaresCase {
    const char* name;
    Coord start;
    Direction direction;
    // Its size also serves as the length asked for, so a case cannot ask for one length and list
    // another.
    SquareList expected;
};

const ShipSquaresCase kShipSquaresCases[] = {
    {"runs away from the start to the left", {3, 4}, Direction::Left, {{3, 4}, {2, 4}, {1, 4}}},
    {"downwards", {2, 2}, Direction::Down, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
    {"upwards", {7, 9}, Direction::Up, {{7, 9}, {7, 8}}},
    {"off-board entries are listed, not cut", {10, 10}, Direction::Right, {{10, 10}, {11, 10}, {12, 10}}},
    {"length 1 is the start alone", {6, 6}, Direction::Down, {{6, 6}}},
    {"a five-long ship", {1, 1}, Direction::Right, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
};

TEST(ShipSquares, ListsLengthSquaresFromTheStart) {
    for (const ShipSquaresCase& c : kShipSquaresCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShipSquares(c.start, c.direction, static_cast<int>(c.expected.size())), c.expected);
    }
}

// A length below 1 (the player's placing length before the first game is 0)
// lists nothing; none lists more squares than the longest line of the board.
TEST(ShipSquares, ListsNothingBelowLengthOneAndAtMostABoardsSide) {
    for (const int length : {0, -1, -32768}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        EXPECT_TRUE(ShipSquares({5, 5}, Direction::Right, length).empty());
    }
    SquareList tenAcross;
    // From column 1 the whole row just fits, so the same list serves for length 10 and for 32767.
    // The cut goes by count, not by the edge: in the table above, length 3 from (10, 10) still
    // lists two squares off the board.
    for (int x = 1; x <= kBoardSize; ++x) tenAcross.push_back({x, 3});
    EXPECT_EQ(ShipSquares({1, 3}, Direction::Right, kBoardSize), tenAcross);
    EXPECT_EQ(ShipSquares({1, 3}, Direction::Right, 32767), tenAcross);
}

TEST(IsFreeSquare, OffTheBoardIsFreeWhateverTheBoardHolds) {
    // With a ship on every square, a lookup that clamped (0, 5) to (1, 5) would find one and
    // answer false.
    const Board allShips = FilledBoard(kindShip5);
    // All four sides, two corners, and (-1, 4), which is two columns out and so beyond a frame one
    // square wide.
    const Coord offBoard[] = {{0, 5}, {5, 11}, {11, 1}, {3, 0}, {0, 0}, {11, 11}, {-1, 4}};
    for (const Coord square : offBoard) {
        SCOPED_TRACE(testing::PrintToString(square));
        EXPECT_TRUE(IsFreeSquare(square.x, square.y, allShips));
    }
}

TEST(IsFreeSquare, OnTheBoardOnlyWaterAndUnknownAreFree) {
    struct KindCase {
        CellKind kind;
        bool free;
    };
    const KindCase cases[] = {{kindWater, true},  {kindFire, false},  {kindUnknown, true}, {kindHit, false},
                              {kindShip2, false}, {kindShip3, false}, {kindShip4, false},  {kindShip5, false}};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        // Only the square asked about holds the kind: the test must look there.
        Board board = FilledBoard(c.free ? kindShip5 : kindWater);
        board(4, 7).kind = c.kind;
        EXPECT_EQ(IsFreeSquare(4, 7, board), c.free);
    }
}

// The column and the row are separate arguments; swapping them looks elsewhere.
TEST(IsFreeSquare, TakesTheColumnFirst) {
    Board board = FilledBoard(kindWater);
    board(2, 9).kind = kindShip3;
    // With swapped arguments this call would read the water at (9, 2) and the next one the ship at
    // (2, 9), so both would fail.
    EXPECT_FALSE(IsFreeSquare(2, 9, board));
    EXPECT_TRUE(IsFreeSquare(9, 2, board));
}

TEST(OppositeDirection, PairsLeftWithRightAndUpWithDown) {
    struct OppositeCase {
        Direction d;
        Direction expected;
    };
    // None is answered with Up, not None. Turning round twice therefore gives back each of the
    // four real directions, while None ends as Down.
    const OppositeCase cases[] = {{Direction::Left, Direction::Right},
                                  {Direction::Up, Direction::Down},
                                  {Direction::Right, Direction::Left},
                                  {Direction::Down, Direction::Up},
                                  {Direction::None, Direction::Up}};
    for (const OppositeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.d));
        EXPECT_EQ(OppositeDirection(c.d), c.expected);
    }
}

}  // namespace
}  // namespace seawrangler
