// What one click on the player's board did to the fleet being laid, as the
// window tells it.
#pragma once

#include "core/Coord.h"
#include "core/SquareList.h"
#include "game/PlacementOutcome.h"

namespace seawrangler {

struct PlacementClick {
    enum class Result {
        Nothing,        // no square under the pointer
        FleetComplete,  // the fleet is laid; the board takes no more clicks
        NoFit,          // the ship fits from the square in no direction
        AnchorChosen,
        ShipLaid,
    };

    Result result = Result::Nothing;
    Coord square = kNoSquare;  // the square clicked
    SquareList arrows;         // where the arrows now lie, when an anchor was chosen
    PlacementOutcome laid;     // what laying the ship did, when one was laid
};

}  // namespace seawrangler
