// The scripted fleets and their pictures.
#include "ScriptedFleets.h"

namespace seawrangler {

// Keeps fixed fleets as data and turns their placements into scripted draws. PushDraws queues x, y
// and direction ship by ship, 15 draws a fleet; a changed order would shift every later draw.
void ScriptedFleet::PushDraws(ScriptedRandom& random) const {
    for (const Placement& p : ships) random.PushSquare(p.start).PushDirection(p.direction);
}

// Placements and picture must be edited together: the fourth ship starts at (5,8) and runs up
// through (5,7) to (5,6), the 3s in column 5.
const ScriptedFleet kFleetA = {
    {{{2, 2}, Direction::Right},
     {{9, 3}, Direction::Down},
     {{1, 10}, Direction::Right},
     {{5, 8}, Direction::Up},
     {{10, 10}, Direction::Up}},
    {
        "..........",
        ".55555....",
        "........4.",
        "........4.",
        "........4.",
        "....3...4.",
        "....3.....",
        "....3.....",
        ".........2",
        "333......2",
    },
};

const ScriptedFleet kFleetB = {
    {{{10, 1}, Direction::Down},
     {{4, 10}, Direction::Left},
     {{3, 3}, Direction::Down},
     {{5, 2}, Direction::Right},
     {{7, 7}, Direction::Right}},
    {
        ".........5",
        "....333..5",
        "..3......5",
        "..3......5",
        "..3......5",
        "..........",
        "......22..",
        "..........",
        "..........",
        "4444......",
    },
};

// Only a picture, with no draws behind it; each digit is its ship's length.
const BoardRows kPlayerFleet = {
    "5.........",
    "5...4444..",
    "5.........",
    "5.......3.",
    "5.......3.",
    "........3.",
    "..333.....",
    "..........",
    "......22..",
    "..........",
};

}  // namespace seawrangler
