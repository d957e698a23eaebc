// The tables of runs of unknown squares in a line, worked out once by the
// compiler.
#include "core/ShotsBoard.h"

namespace seawrangler {
namespace {

// squares: bit i - 1 for square i of the line.
constexpr std::uint64_t RunsThroughSquares(unsigned squares) {
    const auto isSet = [squares](int square) { return ((squares >> (square - 1)) & 1u) != 0; };
    std::uint64_t runs = 0;
    for (int first = 1; first <= kBoardSize; ++first) {
        if (!isSet(first)) continue;
        int last = first;
        while (last < kBoardSize && isSet(last + 1)) ++last;
        const auto length = static_cast<std::uint64_t>(last - first + 1);
        // Runs never overlap, so each 4-bit field is written once and OR is enough. Squares 2 to 4
        // (0b1110) put 3 at bits 8, 12 and 16: 0x33300.
        for (int square = first; square <= last; ++square) runs |= length << (kRunBits * square);
        // Resumes past the run; starting again inside it would OR a shorter length into fields
        // already filled.
        first = last;
    }
    return runs;
}

constexpr std::uint8_t LongestRun(std::uint64_t runs) {
    std::uint64_t longest = 0;
    for (int square = 1; square <= kBoardSize; ++square) {
        longest = std::max(longest, (runs >> (kRunBits * square)) & kRunMask);
    }
    return static_cast<std::uint8_t>(longest);
}

}  // namespace

// The header's extern declaration gives this table external linkage, which constexpr alone would
// not, so ShotsBoard's inline functions can read it elsewhere.
constexpr std::array<std::uint64_t, kLineSets> kRunsThroughSquares = [] {
    std::array<std::uint64_t, kLineSets> table{};
    for (int squares = 0; squares < kLineSets; ++squares) {
        table[static_cast<std::size_t>(squares)] = RunsThroughSquares(static_cast<unsigned>(squares));
    }
    return table;
}();

constexpr std::array<std::uint8_t, kLineSets> kLongestRunInLine = [] {
    std::array<std::uint8_t, kLineSets> table{};
    for (std::size_t squares = 0; squares < table.size(); ++squares) {
        // Needs the runs table defined above, since its entries are read during constant
        // evaluation.
        table[squares] = LongestRun(kRunsThroughSquares[squares]);
    }
    return table;
}();

}  // namespace seawrangler
