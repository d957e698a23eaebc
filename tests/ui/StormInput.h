// A seeded stream of random input for the window: pointer moves, presses,
// releases and clicks over every part of it, the keys of the boards' cursors
// and of focus in between, F2 and the Game menu's items.
// The mix leans towards clicks on the board the game waits for; the second
// click of a pair on the player's board often lands beside the first, so that
// fleets get laid; most shots aim as a player would, beside a hit or at a
// square not fired at, so that the player wins some games too; and a new game
// soon follows one that is over: most games are played to their end.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "core/Coord.h"
#include "ui/Main.h"

namespace seawrangler::test {

struct StormEvent {
    enum class Kind { Move, Press, Release, Key, F2, MenuNewGame, MenuQuit };
    Kind kind = Kind::Move;
    // For the pointer: the control and the position in its own pixels.
    QWidget* widget = nullptr;
    QPoint at;
    Qt::MouseButton button = Qt::NoButton;
    // For a key, pressed and let go of on the control with focus.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

    // Quit too: the storm goes on in a new window, with its first game.
    bool StartsNewGame() const {
        return kind == Kind::F2 || kind == Kind::MenuNewGame || kind == Kind::MenuQuit;
    }
};

// "press of the left button on picComputer at (120, 88)", for failure messages.
std::string Describe(const StormEvent& event);

class InputStorm {
public:
    explicit InputStorm(std::uint64_t seed);

    // The next event for window; held are the buttons the stream has pressed
    // and not yet released. A click comes as three events: move, press, release.
    StormEvent Next(Main& window, Qt::MouseButtons held);

private:
    void QueueClick(QWidget* widget, QPoint at, Qt::MouseButton button);
    Coord ComputerBoardSquare(const GameState& state);
    Coord UserBoardSquare();
    StormEvent AnywhereMove(Main& window);
    StormEvent PressAnywhere(Main& window, Qt::MouseButtons held);
    StormEvent ReleaseAnywhere(Main& window, Qt::MouseButtons held);
    StormEvent AnyKey();
    QWidget* AnyControl(Main& window);
    QPoint AnyPixel(const QWidget* widget);
    QPoint PixelOfSquare(Coord square);
    Qt::MouseButton AnyButton();
    int Below(int n);

    std::mt19937_64 random_;
    std::deque<StormEvent> queued_;
    Coord lastUserSquare_{5, 5};
};

}  // namespace seawrangler::test
