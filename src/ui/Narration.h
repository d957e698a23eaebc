// What a screen reader is told after one input, in the window's language,
// built from what the game's verbs returned: where arrows appeared and where
// a ship was laid, each shot with its result and the computer's answer, the
// lines they added to the message panel, and why an input did nothing.
#pragma once

#include <QString>

#include "battle/FiringOutcome.h"
#include "ui/PlacementClick.h"

namespace seawrangler {

// placingLength is the length of the ship to be laid next.
QString NewsOfPlacement(const PlacementClick& click, int placingLength);
QString NewsOfFiring(const FiringOutcome& outcome);
QString NewsOfNewGame(int placingLength);

}  // namespace seawrangler
