// The computer's play. The targeting relies on the placement rule: no two of
// the player's ships touch along an edge, so the hits on the ship being
// finished form one unbroken line through aiHit. A board that breaks the rule
// must still never hang the turn nor send it off the board: each place that
// leans on the rule checks first and, where it fails, goes back to hunting.
#include "battle/ComputerPlayer.h"

#include <algorithm>
#include <optional>

#include "battle/SunkTest.h"
#include "core/MessageLog.h"
#include "core/ShipGeometry.h"

namespace seawrangler {
namespace {

bool IsUnknown(const ShotsBoard& shots, Coord square) { return OnBoard(square) && shots.IsUnknown(square); }

// Whether some row or column holds a run of unknown squares long enough for
// the longest ship afloat: exactly when some square passes the hunting filter.
bool AnyRoomForLongestShip(const GameState& state) {
    // An unknown square is a run of one, whatever longestAfloat says.
    return state.computerShots.LongestUnknownRun() >= std::max(state.longestAfloat, 1);
}

// The hunting filter on a square of the board, as every drawn square is; apart
// from the off-board test so that the hunt, which asks it of square after
// square, takes it inline. A known square lies in runs of 0 both ways, which
// no ship fits, so the two runs answer for it too. Both are looked at
// whatever the first says: a branch on the squares could only be guessed.
inline bool RoomOnBoard(Coord square, const GameState& state) {
    const ShotsBoard& shots = state.computerShots;
    const int needed = std::max(state.longestAfloat, 1);
    return (shots.UnknownRunAcross(square) >= needed) | (shots.UnknownRunDown(square) >= needed);
}

class Turn {
public:
    Turn(GameState& state, GameDisplay& display, RandomSource& random)
        : state_(state), display_(display), random_(random) {}

    Shot Play() {
        if (!state_.aiTargeting) return Hunt();
        if (state_.aiDirection == Direction::None) return Probe();
        return Follow();
    }

private:
    // A random square that passes the filter; x is drawn before y. Should no
    // square pass, any unknown square will do; with none left nothing is
    // drawn.
    Shot Hunt() {
        if (!state_.computerShots.AnyUnknown()) return {};
        const Coord target = DrawHuntingSquare();

        // A first hit never completes a ship, so no sunk test.
        if (!FireAt(target)) return {target, ShotResult::Miss};
        state_.aiTargeting = true;
        state_.aiDirection = Direction::None;
        state_.aiHit = target;
        return {target, ShotResult::Hit};
    }

    // Whether any square can pass the filter matters only at the first
    // unknown square it turns down: a known square is drawn again either
    // way. So that is when it is asked, if ever, and when no square can pass
    // that unknown square is the one.
    Coord DrawHuntingSquare() {
        const auto passesFilter = [this](Coord s) { return RoomOnBoard(s, state_); };
        const Coord square = DrawUnknownSquare();
        if (passesFilter(square)) return square;
        if (!AnyRoomForLongestShip(state_)) return square;
        // Some square passes.
        return random_.NextSquareUntil(passesFilter);
    }

    // Some square is unknown. A drawn square lies on the board, so it needs
    // no test of its own.
    Coord DrawUnknownSquare() {
        const ShotsBoard& shots = state_.computerShots;
        return random_.NextSquareUntil([&shots](Coord s) { return shots.IsUnknown(s); });
    }

    // A random unknown neighbour of aiHit.
    Shot Probe() {
        const auto open = [this](Direction d) {
            return IsUnknown(state_.computerShots, StepCoord(state_.aiHit, d));
        };
        const std::optional<Direction> d = DrawDirection(open);
        if (!d) return GiveUpTarget();

        const Coord s = StepCoord(state_.aiHit, *d);
        if (!FireAt(s)) return {s, ShotResult::Miss};
        if (IsSunk(s)) return SinkingSteps(s, OppositeDirection(*d));
        state_.aiDirection = *d;
        state_.aiHit = s;
        return {s, ShotResult::Hit};
    }

    // Straight on along the line of hits; at its end, back to its other end.
    Shot Follow() {
        const Direction d = state_.aiDirection;
        const Coord next = StepCoord(state_.aiHit, d);
        if (IsUnknown(state_.computerShots, next)) {
            if (FireAt(next)) {
                if (IsSunk(next)) return SinkingSteps(next, OppositeDirection(d));
                state_.aiHit = next;
                return {next, ShotResult::Hit};
            }
            // The far end is found; the next turn fires behind the other end.
            const std::optional<Coord> behind = WalkBack(d);
            if (behind) {
                state_.aiHit = StepCoord(*behind, d);
                state_.aiDirection = OppositeDirection(d);
            } else {
                state_.aiTargeting = false;
            }
            return {next, ShotResult::Miss};
        }

        // The line cannot go on this way: turn round and fire behind its other
        // end at once. That square must be the ship's, as the ship does not
        // go on past next and is not sunk yet, so it is recorded as a hit.
        const std::optional<Coord> behind = WalkBack(d);
        if (!behind) return GiveUpTarget();
        const Coord u = *behind;
        state_.aiHit = u;
        state_.aiDirection = OppositeDirection(d);
        DrawComputerShot(u, state_.playerFleet, display_);
        state_.computerShots.Set(u, kindHit);
        if (IsSunk(u)) return SinkingSteps(u, d);
        return {u, ShotResult::Hit};
    }

    // The first unknown square behind aiHit against direction, past the line
    // of hits; none when the board's edge comes first.
    std::optional<Coord> WalkBack(Direction direction) const {
        const Direction back = OppositeDirection(direction);
        for (Coord c = StepCoord(state_.aiHit, back); OnBoard(c); c = StepCoord(c, back)) {
            if (state_.computerShots.Kind(c) == kindUnknown) return c;
        }
        return std::nullopt;
    }

    // Only a board that breaks the placement rule gets here.
    Shot GiveUpTarget() {
        state_.aiTargeting = false;
        return Hunt();
    }

    template <typename Accept>
    std::optional<Direction> DrawDirection(Accept accept) {
        bool any = false;
        for (const Direction d : kAllDirections) any = any || accept(d);
        if (!any) return std::nullopt;
        for (;;) {
            const Direction d = RandomDirection(random_);
            if (accept(d)) return d;
        }
    }

    bool FireAt(Coord s) {
        DrawComputerShot(s, state_.playerFleet, display_);
        const bool hit = IsShip(state_.playerFleet.Kind(s));
        state_.computerShots.Set(s, hit ? kindHit : kindWater);
        return hit;
    }

    bool IsSunk(Coord s) const { return IsShipSunk(s, state_.playerFleet, state_.computerShots); }

    Shot SinkingSteps(Coord s, Direction towards) {
        MarkAroundSunkShip(state_, s, towards);
        state_.aiTargeting = false;
        ++state_.playerShipsSunk;
        const int length = LengthOfShip(state_.playerFleet.Kind(s));
        RecordPlayerShipSunk(state_, length);
        if (state_.playerShipsSunk == kFleetSize) {
            AddMessage(state_.messageLines, display_, kComputerWins);
            state_.gameRunning = false;
            return {s, ShotResult::Won, length, kComputerWins};
        }
        AddMessage(state_.messageLines, display_, kComputerSankShip);
        return {s, ShotResult::Sunk, length, kComputerSankShip};
    }

    GameState& state_;
    GameDisplay& display_;
    RandomSource& random_;
};

void RuleOut(ShotsBoard& shots, Coord square) {
    // A neighbour beyond the board's edge is simply skipped.
    if (OnBoard(square)) shots.Set(square, kindHit);
}

}  // namespace

Shot ComputerTurn(GameState& state, GameDisplay& display, RandomSource& random) {
    const Shot shot = Turn(state, display, random).Play();
    state.playerTurn = true;
    return shot;
}

bool RoomForLongestShip(Coord square, const GameState& state) {
    return OnBoard(square) && RoomOnBoard(square, state);
}

void MarkAroundSunkShip(GameState& state, Coord square, Direction towards) {
    // The ship is square and the squares that follow it in direction towards.
    const int length = LengthOfShip(state.playerFleet.Kind(square));
    Coord last = square;
    for (int i = 1; i < length; ++i) last = StepCoord(last, towards);

    // Beyond both ends along the ship's line, then beside every square of it.
    const Direction beside = IsHorizontal(towards) ? Direction::Down : Direction::Right;
    RuleOut(state.computerShots, StepCoord(square, OppositeDirection(towards)));
    RuleOut(state.computerShots, StepCoord(last, towards));
    Coord s = square;
    for (int i = 0; i < length; ++i, s = StepCoord(s, towards)) {
        RuleOut(state.computerShots, StepCoord(s, OppositeDirection(beside)));
        RuleOut(state.computerShots, StepCoord(s, beside));
    }
}

void RecordPlayerShipSunk(GameState& state, int length) {
    auto afloat = [&state](const ShipClass& ship) -> bool& {
        return state.playerAfloat[ship.number - 1];
    };
    // The first of that length still afloat: the two 3-long ships are told
    // apart only by the order they sink in.
    const auto sunk = std::find_if(kFleet.begin(), kFleet.end(), [&](const ShipClass& ship) {
        return ship.length == length && afloat(ship);
    });
    if (sunk != kFleet.end()) afloat(*sunk) = false;
    // When none is left afloat, the game is over and the length stays.
    const auto longest = std::find_if(kFleet.begin(), kFleet.end(), afloat);
    if (longest != kFleet.end()) state.longestAfloat = longest->length;
}

void DrawComputerShot(Coord square, const Board& fleet, GameDisplay& display) {
    if (IsShip(fleet.Kind(square))) {
        display.DrawShipSquare(square, BoardSide::User, fleet, /*grayed=*/true);
    } else {
        display.DrawWaterTile(square, BoardSide::User);
    }
    display.Refresh(BoardSide::User);
}

}  // namespace seawrangler
