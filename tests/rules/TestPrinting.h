// How GoogleTest prints the rules' small types, so a failed comparison names
// the square, direction or result instead of showing raw bytes.
#pragma once

#include <ostream>

#include "battle/FiringOutcome.h"
#include "core/Board.h"
#include "core/Coord.h"

namespace seawrangler {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print, and inline because several test files include them.
inline void PrintTo(Coord square, std::ostream* os) { *os << "(" << square.x << ", " << square.y << ")"; }

inline void PrintTo(Direction d, std::ostream* os) {
    // The names stand in the order of the numeric values, 0 to 4. Another value, such as the 7 in
    // the step cases, is printed as a number instead of indexing past the array.
    static const char* const kNames[] = {"none", "left", "up", "right", "down"};
    const int value = static_cast<int>(d);
    if (value >= 0 && value <= 4) {
        *os << kNames[value];
    } else {
        *os << "direction " << value;
    }
}

inline void PrintTo(ShotResult result, std::ostream* os) {
    static const char* const kNames[] = {"NotFired", "Miss", "Hit", "Sunk", "Won"};
    *os << kNames[static_cast<int>(result)];
}

inline void PrintTo(const Shot& shot, std::ostream* os) {
    PrintTo(shot.result, os);
    *os << " at ";
    PrintTo(shot.square, os);
    if (shot.sunkLength != 0) *os << ", a ship of " << shot.sunkLength << " sunk";
}

inline void PrintTo(NoShotReason reason, std::ostream* os) {
    static const char* const kNames[] = {"None",     "NoSquare",      "FleetBeingLaid",
                                         "GameOver", "ComputersTurn", "AlreadyFiredAt"};
    *os << kNames[static_cast<int>(reason)];
}

inline void PrintTo(const Cell& cell, std::ostream* os) {
    *os << "{kind " << cell.kind << ", shipFlag " << cell.shipFlag << ", shipLength " << cell.shipLength
        << ", shipNumber " << cell.shipNumber << "}";
}

// The message is left to the tests that look at the panel.
inline bool operator==(const Shot& a, const Shot& b) {
    return a.square == b.square && a.result == b.result && a.sunkLength == b.sunkLength;
}

}  // namespace seawrangler
