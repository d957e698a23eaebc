// The computer's record of its shots keeps its masks of unknown squares true
// to its cells through every kind of write: made from a board, one square
// set, the whole record filled.
#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "core/ShotsBoard.h"

namespace seawrangler {
namespace {

// Bits written from square 10 down to square 1, with the frame's bit 0 below.
constexpr LineMask Squares(unsigned tenToOne) { return static_cast<LineMask>(tenToOne << 1); }

// Each string is a row, from the top, and its first character is column 1. The known squares are
// the miss at (1, 2), the hit at (10, 3) and the miss at (5, 10). The tables below are worked out
// from these three and must change with them.
const BoardRows kRecord = {
    "??????????",
    ".?????????",
    "?????????x",
    "??????????",
    "??????????",
    "??????????",
    "??????????",
    "??????????",
    "??????????",
    "????.?????",
};

struct LineCase {
    const char* name;
    bool row;  // else a column
    // 1 to 10 on the board; 0 and 11 are the frame, whose masks hold no bits.
    int line;
    LineMask unknown;
};

// Bit n stands for column n in a row's mask and for row n in a column's mask. Row 10 is missed at
// column 5, so the fifth digit from the right is 0, which the shift in Squares makes bit 5.
const LineCase kLineCases[] = {
    {"an open row", true, 1, Squares(0b1111111111)},
    {"a row missed at its first square", true, 2, Squares(0b1111111110)},
    {"a row hit at its last square", true, 3, Squares(0b0111111111)},
    {"a row missed in the middle", true, 10, Squares(0b1111101111)},
    {"a column missed at its second square", false, 1, Squares(0b1111111101)},
    {"a column hit at its third square", false, 10, Squares(0b1111111011)},
    {"a column missed at its last square", false, 5, Squares(0b0111111111)},
    {"the frame above the board", true, 0, 0},
    {"the frame right of the board", false, 11, 0},
};

LineMask Unknown(const ShotsBoard& shots, const LineCase& c) {
    return c.row ? shots.UnknownInRow(c.line) : shots.UnknownInColumn(c.line);
}

TEST(ShotsBoard, MadeFromABoardMasksItsUnknownSquares) {
    const ShotsBoard shots = BoardFromPicture(kRecord);
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Unknown(shots, c), c.unknown);
    }
}

TEST(ShotsBoard, ASquareSetClearsAndRestoresItsBitInItsRowAndColumnOnly) {
    ShotsBoard shots = BoardFromPicture(kRecord);
    // One write has to reach two masks: bit 4 of row 7 and bit 7 of column 4.
    shots.Set({4, 7}, kindHit);
    EXPECT_EQ(shots.Kind({4, 7}), kindHit);
    EXPECT_EQ(shots.UnknownInRow(7), Squares(0b1111110111));
    EXPECT_EQ(shots.UnknownInColumn(4), Squares(0b1110111111));
    EXPECT_FALSE(shots.IsUnknown({4, 7}));

    // The square was already known, so its bit must stay 0. A write that flipped the bit at each
    // change of kind would bring it back.
    shots.Set({4, 7}, kindWater);
    EXPECT_EQ(shots.UnknownInRow(7), Squares(0b1111110111));

    shots.Set({4, 7}, kindUnknown);
    EXPECT_EQ(shots, ShotsBoard(BoardFromPicture(kRecord)));
    // Row 7 and column 4 are not in this table, so the loop shows that other lines were left
    // alone; the comparison above covers the square itself.
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Unknown(shots, c), c.unknown);
    }
}

TEST(ShotsBoard, FillingSetsEveryLineWholeOrEmpty) {
    ShotsBoard shots = BoardFromPicture(kRecord);
    FillBoard(shots, kindWater);
    EXPECT_EQ(shots, FilledBoard(kindWater));
    EXPECT_FALSE(shots.AnyUnknown());

    FillBoard(shots, kindUnknown);
    EXPECT_EQ(shots, FilledBoard(kindUnknown));
    EXPECT_TRUE(shots.AnyUnknown());
    for (int line = 1; line <= kBoardSize; ++line) {
        EXPECT_EQ(shots.UnknownInRow(line), kWholeLine);
        EXPECT_EQ(shots.UnknownInColumn(line), kWholeLine);
    }
    // Even with the whole board unknown, the fill must not spill into the frame's lines.
    EXPECT_EQ(shots.UnknownInRow(0), 0);
    EXPECT_EQ(shots.UnknownInColumn(kBoardSize + 1), 0);
}

TEST(ShotsBoard, OneUnknownSquareLeftIsStillAnUnknownSquare) {
    ShotsBoard shots = FilledBoard(kindHit);
    // This square has the highest bit of the last row and the last column, where a loop or mask
    // one short would miss it.
    shots.Set({10, 10}, kindUnknown);
    EXPECT_TRUE(shots.AnyUnknown());
    EXPECT_TRUE(shots.IsUnknown({10, 10}));
    shots.Set({10, 10}, kindWater);
    EXPECT_FALSE(shots.AnyUnknown());
}

// Runs through squares of the record above, counted by hand.
struct RunCase {
    const char* name;
    Coord square;
    int across;
    int down;
};

// The square itself is counted. From (1, 10) the row runs over columns 1 to 4 until the miss at 5,
// giving 4, and the column over rows 3 to 10 below the miss at row 2, giving 8.
const RunCase kRunCases[] = {
    {"an open row, a column missed at its foot", {5, 5}, 10, 9},
    {"a run from the left edge to a miss", {1, 10}, 4, 8},
    {"a run from a miss to the right edge", {10, 10}, 5, 7},
    {"a run between a miss and the right edge", {6, 2}, 9, 10},
    {"a run from the top edge to a miss", {1, 1}, 10, 1},
    {"a column broken by a hit", {10, 4}, 10, 7},
    {"a missed square", {1, 2}, 0, 0},
    {"a hit square", {10, 3}, 0, 0},
};

TEST(ShotsBoard, CountsTheRunOfUnknownSquaresThroughASquareBothWays) {
    const ShotsBoard shots = BoardFromPicture(kRecord);
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shots.UnknownRunAcross(c.square), c.across);
        EXPECT_EQ(shots.UnknownRunDown(c.square), c.down);
    }
    EXPECT_EQ(shots.LongestUnknownRun(), kBoardSize);
}

TEST(ShotsBoard, TheLongestRunIsTheLongestInAnyRowOrColumn) {
    ShotsBoard shots = FilledBoard(kindWater);
    EXPECT_EQ(shots.LongestUnknownRun(), 0);
    // Three squares stand in column 3 and two lie side by side in row 2. Looking at rows alone
    // would give 2, and counting all unknown squares 5.
    for (const Coord square : {Coord{3, 7}, Coord{3, 8}, Coord{3, 9}, Coord{5, 2}, Coord{6, 2}}) {
        shots.Set(square, kindUnknown);
    }
    EXPECT_EQ(shots.LongestUnknownRun(), 3);
}

}  // namespace
}  // namespace seawrangler
