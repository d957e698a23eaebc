// The two board pictures as the game's state says they must look with no
// pointer feedback on them, drawn square by square with the drawing layer
// from the boards alone, and redrawn only when those boards change.
#pragma once

#include <optional>

#include "core/GameState.h"
#include "render/Explosion.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler::test {

class ExpectedBoards {
public:
    ExpectedBoards();

    // computerFired: the squares the computer has fired at, as it found them;
    // the state's record also marks as hits the water round a sunk ship.
    const Picture& User(const GameState& state, const Board& computerFired);
    const Picture& Computer(const GameState& state);

private:
    // What each picture was last drawn from.
    struct UserKey {
        bool placing;
        Board fleet;
        Board shots;
        friend bool operator==(const UserKey&, const UserKey&) = default;
    };
    struct ComputerKey {
        bool placing;
        Board shots;
        Board fleet;
        friend bool operator==(const ComputerKey&, const ComputerKey&) = default;
    };

    void DrawUser(const UserKey& key);
    void DrawComputer(const ComputerKey& key);

    ImageHolders holders_;
    Explosion explosion_;
    Picture user_;
    Picture computer_;
    std::optional<UserKey> userKey_;
    std::optional<ComputerKey> computerKey_;
};

}  // namespace seawrangler::test
