// What must hold after every input the window takes, whatever came before:
// both fleets obey the placement rule (the player's as far as it is laid),
// the counters agree with the boards, no square is fired at twice and the
// sides take turns, each board shows at most the one mark the pointer leaves,
// at most one keyboard cursor is shown, on the board with focus, the panel's
// text follows its lines, and a game that ends has five ships sunk on one
// side. A break fails the running test, under its trace.
#pragma once

#include <optional>

#include "ExpectedBoards.h"
#include "core/GameState.h"
#include "ui/Main.h"

namespace seawrangler::test {

class GameWatch {
public:
    struct Tally {
        int gamesStarted = 0;
        int gamesEnded = 0;  // played to the end
        int playerWins = 0;
        int computerWins = 0;
    };

    // newGame: the input has just begun a new game, from the menu, by F2 or
    // with a new window.
    void Check(Main& window, bool newGame);
    const Tally& Counts() const { return tally_; }

private:
    void ExpectFreshGame(const GameState& state);
    void ExpectOnlyStepsForward(const GameState& before, const GameState& after);
    void ExpectFleetsObeyTheRule(const GameState& state);
    void NoteComputerShots(const GameState& state, bool battleJustBegan);
    void ExpectSidesTakeTurns(const GameState& state, bool battleJustBegan);
    void NoteEnd(const GameState& before, const GameState& after);
    void ExpectAtMostOneMark(Main& window);
    void ExpectAtMostOneCursor(Main& window);

    ExpectedBoards expected_;
    std::optional<GameState> previous_;
    // The fleets as last checked: a fleet changes only while it is laid.
    std::optional<Board> checkedComputerFleet_;
    std::optional<Board> checkedPlayerFleet_;
    // The computer's shots as it fired them: a miss stays a miss when the
    // water round a sunk ship is ruled out.
    Board computerFired_;
    int computerBegan_ = 0;  // 1 when the computer fired the battle's first shot
    Tally tally_;
};

}  // namespace seawrangler::test
