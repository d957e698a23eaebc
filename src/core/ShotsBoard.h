// The computer's record of its shots at the player's fleet: a board whose
// every write goes through it, so that beside the cells it can keep a mask per
// row and per column of the squares not yet fired at. The computer's hunting
// reads those words where it would otherwise walk along cells.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Board.h"
#include "core/Coord.h"

namespace seawrangler {

// Bit i stands for square i of a row or a column (1..10); bits 0 and 11, the
// frame, are never set, so a run of set bits stops at the board's edge.
using LineMask = std::uint16_t;

inline constexpr LineMask kWholeLine = ((1u << kBoardSize) - 1u) << 1;

// For each set of unknown squares of a line, indexed by its mask shifted down
// past the frame's bit: the length of the unbroken run of unknown squares
// through each square, 4 bits a square with square i at bit 4i (0 where the
// square is known); and the longest run in the line.
inline constexpr int kLineSets = 1 << kBoardSize;
inline constexpr int kRunBits = 4;
inline constexpr std::uint64_t kRunMask = (1u << kRunBits) - 1u;
extern const std::array<std::uint64_t, kLineSets> kRunsThroughSquares;
extern const std::array<std::uint8_t, kLineSets> kLongestRunInLine;

class ShotsBoard {
public:
    ShotsBoard() = default;
    // A record holding exactly what cells holds. Not explicit: a board is
    // what a record is, whichever way it was made.
    ShotsBoard(const Board& cells) : cells_(cells) {
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) NoteKind({x, y}, cells_(x, y).kind);
        }
    }

    const Cell& operator()(int x, int y) const { return cells_(x, y); }
    const Cell& operator()(Coord square) const { return cells_(square); }
    CellKind Kind(Coord square) const { return cells_.Kind(square); }
    CellKind KindOrFrame(Coord square) const { return cells_.KindOrFrame(square); }

    // Read like any other board: drawn, compared, tested for a sunk ship.
    operator const Board&() const { return cells_; }

    void Set(Coord square, CellKind kind) {
        cells_(square).kind = kind;
        NoteKind(square, kind);
    }

    // As FillBoard: the kind of every square, the other fields left alone.
    void Fill(CellKind kind) {
        FillBoard(cells_, kind);
        const LineMask line = kind == kindUnknown ? kWholeLine : 0;
        unknownInRow_.fill(0);
        unknownInColumn_.fill(0);
        for (int i = 1; i <= kBoardSize; ++i) {
            unknownInRow_[Line(i)] = line;
            unknownInColumn_[Line(i)] = line;
        }
    }

    // Bit x of row y, and bit y of column x, set while (x, y) is unknown.
    LineMask UnknownInRow(int y) const { return unknownInRow_[Line(y)]; }
    LineMask UnknownInColumn(int x) const { return unknownInColumn_[Line(x)]; }

    // For a square of the board, as Kind(square) == kindUnknown.
    bool IsUnknown(Coord square) const { return (UnknownInRow(square.y) >> square.x) & 1u; }

    // The unknown squares in an unbroken run along the row, or down the
    // column, through a square of the board, the square itself included: 0
    // when the square is known.
    int UnknownRunAcross(Coord square) const { return RunThrough(UnknownInRow(square.y), square.x); }
    int UnknownRunDown(Coord square) const { return RunThrough(UnknownInColumn(square.x), square.y); }

    // The longest such run in any row or column.
    int LongestUnknownRun() const {
        int longest = 0;
        for (int line = 1; line <= kBoardSize; ++line) {
            longest = std::max({longest, LongestRun(unknownInRow_[Line(line)]),
                                LongestRun(unknownInColumn_[Line(line)])});
        }
        return longest;
    }

    bool AnyUnknown() const {
        LineMask any = 0;
        for (const LineMask row : unknownInRow_) any |= row;
        return any != 0;
    }

    // The masks follow from the cells, so the cells say it all.
    friend bool operator==(const ShotsBoard& a, const ShotsBoard& b) { return a.cells_ == b.cells_; }
    friend bool operator==(const ShotsBoard& a, const Board& b) { return a.cells_ == b; }

private:
    static constexpr int kLines = kBoardSize + 2;

    static int RunThrough(LineMask unknown, int square) {
        return static_cast<int>((kRunsThroughSquares[unknown >> 1] >> (kRunBits * square)) & kRunMask);
    }
    static int LongestRun(LineMask unknown) { return kLongestRunInLine[unknown >> 1]; }

    static std::size_t Line(int i) {
        assert(i >= 0 && i < kLines);
        return static_cast<std::size_t>(i);
    }

    void NoteKind(Coord square, CellKind kind) {
        const auto unknown = static_cast<unsigned>(kind == kindUnknown);
        LineMask& row = unknownInRow_[Line(square.y)];
        LineMask& column = unknownInColumn_[Line(square.x)];
        row = static_cast<LineMask>((row & ~(1u << square.x)) | (unknown << square.x));
        column = static_cast<LineMask>((column & ~(1u << square.y)) | (unknown << square.y));
    }

    Board cells_;
    std::array<LineMask, kLines> unknownInRow_{};
    std::array<LineMask, kLines> unknownInColumn_{};
};

inline void FillBoard(ShotsBoard& shots, CellKind code) { shots.Fill(code); }

}  // namespace seawrangler
