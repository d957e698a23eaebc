// The mix of the random input, and where on the window each event lands.
#include "StormInput.h"

#include <QKeySequence>
#include <algorithm>
#include <array>
#include <vector>

#include "FleetChecks.h"
#include "core/ShipGeometry.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

// Out of kChoices, how often each kind of input is chosen. The rare ones end
// a game before it is over; Quit also closes the window.
constexpr int kChoices = 12000;
// Clicks on the board the game waits for, and on the other one.
constexpr int kClicksWhereTheGameIs = 5000;
constexpr int kClicksOnTheOtherBoard = 1300;
constexpr int kMoves = 1800;
constexpr int kPresses = 500;
constexpr int kReleases = 700;
constexpr int kKeys = 2000;  // as they come in kStormKeys
constexpr int kF2 = 6;
constexpr int kMenuNewGame = 3;
constexpr int kMenuQuit = 1;
// Whatever is left: clicks on any control, a label band of a board included.

// Once a game is over the player starts the next one soon, one choice in this
// many, by F2 or the menu alike.
constexpr int kNewGameAfterTheEnd = 30;

// How often the player's board is clicked beside the square clicked before,
// where the arrows of an anchor lie.
constexpr int kBesideLastSquare = 2;  // one in two
// How often a shot at the computer's board goes anywhere at all, not aimed as
// a player would.
constexpr int kUnaimedShots = 8;  // one in eight

// The keys of the cursors, of their clicks and of focus; the arrows come most
// often, as a player steps square by square.
struct StormKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr StormKey kStormKeys[] = {
    {Qt::Key_Left, {}},     {Qt::Key_Right, {}},     {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},     {Qt::Key_Left, {}},      {Qt::Key_Right, {}},
    {Qt::Key_Up, {}},       {Qt::Key_Down, {}},      {Qt::Key_Home, {}},
    {Qt::Key_End, {}},      {Qt::Key_PageUp, {}},    {Qt::Key_PageDown, {}},
    {Qt::Key_Return, {}},   {Qt::Key_Return, {}},    {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Space, {}},    {Qt::Key_Tab, {}},       {Qt::Key_Backtab, Qt::ShiftModifier},
};

const char* ButtonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    default: return "no";
    }
}

StormEvent KeyEvent(StormEvent::Kind kind) {
    StormEvent event;
    event.kind = kind;
    return event;
}

constexpr std::array<Qt::MouseButton, 3> kButtons = {Qt::LeftButton, Qt::RightButton,
                                                    Qt::MiddleButton};

}  // namespace

std::string Describe(const StormEvent& event) {
    const auto where = [&] {
        return " " + event.widget->objectName().toStdString() + " at (" +
               std::to_string(event.at.x()) + ", " + std::to_string(event.at.y()) + ")";
    };
    switch (event.kind) {
    case StormEvent::Kind::Move: return "move over" + where();
    case StormEvent::Kind::Press:
        return std::string("press of the ") + ButtonName(event.button) + " button on" + where();
    case StormEvent::Kind::Release:
        return std::string("release of the ") + ButtonName(event.button) + " button over" + where();
    case StormEvent::Kind::Key:
        return "key " + QKeySequence(event.key | event.modifiers).toString().toStdString();
    case StormEvent::Kind::F2: return "F2";
    case StormEvent::Kind::MenuNewGame: return "New Game from the menu";
    case StormEvent::Kind::MenuQuit: return "Quit from the menu";
    }
    return "?";
}

InputStorm::InputStorm(std::uint64_t seed) : random_(seed) {}

StormEvent InputStorm::Next(Main& window, Qt::MouseButtons held) {
    if (!queued_.empty()) {
        const StormEvent event = queued_.front();
        queued_.pop_front();
        return event;
    }
    const GameState& state = window.State();
    const bool gameOver = !state.placingFleet && !state.gameRunning;
    if (gameOver && Below(kNewGameAfterTheEnd) == 0) {
        const bool byKey = held || Below(2) == 0;
        return KeyEvent(byKey ? StormEvent::Kind::F2 : StormEvent::Kind::MenuNewGame);
    }
    int choice = Below(kChoices);
    const auto take = [&choice](int share) {
        choice -= share;
        return choice < 0;
    };
    if (take(kF2)) return KeyEvent(StormEvent::Kind::F2);
    // The menu is worked from the keyboard with no button held.
    if (take(kMenuNewGame)) {
        return held ? ReleaseAnywhere(window, held) : KeyEvent(StormEvent::Kind::MenuNewGame);
    }
    if (take(kMenuQuit)) {
        return held ? ReleaseAnywhere(window, held) : KeyEvent(StormEvent::Kind::MenuQuit);
    }
    if (take(kMoves)) return AnywhereMove(window);
    if (take(kPresses)) return PressAnywhere(window, held);
    if (take(kReleases)) return held ? ReleaseAnywhere(window, held) : AnywhereMove(window);
    if (take(kKeys)) return AnyKey();

    // A click needs a button that is not held already.
    const Qt::MouseButton button = AnyButton();
    if (held & button) return ReleaseAnywhere(window, held);
    const bool placing = state.placingFleet;
    const int computerBoardClicks = placing ? kClicksOnTheOtherBoard : kClicksWhereTheGameIs;
    const int userBoardClicks = placing ? kClicksWhereTheGameIs : kClicksOnTheOtherBoard;
    if (take(computerBoardClicks)) {
        QueueClick(window.picComputer(), PixelOfSquare(ComputerBoardSquare(state)), button);
    } else if (take(userBoardClicks)) {
        QueueClick(window.picUser(), PixelOfSquare(UserBoardSquare()), button);
    } else {
        QWidget* control = AnyControl(window);
        QueueClick(control, AnyPixel(control), button);
    }
    return Next(window, held);
}

Coord InputStorm::ComputerBoardSquare(const GameState& state) {
    const Coord anywhere{1 + Below(kBoardSize), 1 + Below(kBoardSize)};
    if (Below(kUnaimedShots) == 0) return anywhere;
    // What the player sees of the computer's board: hits, the ships sunk,
    // drawn in full, and squares not fired at yet. Beside a sunk ship there
    // is only water.
    const Board& shots = state.playerShots;
    Board sunk;
    for (const Run& ship : ShipRuns(state.computerFleet)) {
        const bool isSunk = std::all_of(ship.squares.begin(), ship.squares.end(),
                                        [&](Coord s) { return shots.Kind(s) == kindHit; });
        for (const Coord s : ship.squares) sunk(s).kind = isSunk ? kindHit : kindNone;
    }
    std::vector<Coord> besideHits;
    std::vector<Coord> unknown;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const Coord square{x, y};
            if (shots.Kind(square) != kindUnknown) continue;
            bool besideHit = false;
            bool besideSunk = false;
            for (const Direction d : kAllDirections) {
                const Coord next = StepCoord(square, d);
                if (!OnBoard(next) || shots.Kind(next) != kindHit) continue;
                (sunk(next).kind == kindHit ? besideSunk : besideHit) = true;
            }
            if (besideSunk) continue;
            unknown.push_back(square);
            if (besideHit) besideHits.push_back(square);
        }
    }
    const std::vector<Coord>& choices = besideHits.empty() ? unknown : besideHits;
    return choices.empty() ? anywhere : choices[Below(static_cast<int>(choices.size()))];
}

Coord InputStorm::UserBoardSquare() {
    Coord square{1 + Below(kBoardSize), 1 + Below(kBoardSize)};
    if (Below(kBesideLastSquare) == 0) {
        const Coord beside = StepCoord(lastUserSquare_, kAllDirections[Below(4)]);
        if (OnBoard(beside)) square = beside;
    }
    lastUserSquare_ = square;
    return square;
}

void InputStorm::QueueClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
    queued_.push_back({StormEvent::Kind::Move, widget, at, Qt::NoButton});
    queued_.push_back({StormEvent::Kind::Press, widget, at, button});
    queued_.push_back({StormEvent::Kind::Release, widget, at, button});
}

StormEvent InputStorm::AnywhereMove(Main& window) {
    QWidget* control = AnyControl(window);
    return {StormEvent::Kind::Move, control, AnyPixel(control), Qt::NoButton};
}

StormEvent InputStorm::PressAnywhere(Main& window, Qt::MouseButtons held) {
    const Qt::MouseButton button = AnyButton();
    if (held & button) return ReleaseAnywhere(window, held);
    QWidget* control = AnyControl(window);
    return {StormEvent::Kind::Press, control, AnyPixel(control), button};
}

StormEvent InputStorm::ReleaseAnywhere(Main& window, Qt::MouseButtons held) {
    Qt::MouseButton button = Qt::NoButton;
    for (const Qt::MouseButton b : kButtons) {
        if (held & b) button = b;
    }
    QWidget* control = AnyControl(window);
    return {StormEvent::Kind::Release, control, AnyPixel(control), button};
}

StormEvent InputStorm::AnyKey() {
    const StormKey& chosen = kStormKeys[Below(std::size(kStormKeys))];
    StormEvent event = KeyEvent(StormEvent::Kind::Key);
    event.key = chosen.key;
    event.modifiers = chosen.modifiers;
    return event;
}

QWidget* InputStorm::AnyControl(Main& window) {
    QWidget* const controls[] = {window.picUser(),      window.picComputer(),
                                 window.picUserMessages(), window.lblPositionU(),
                                 window.lblPositionC(), window.Label1(),
                                 window.Label2(),       window.lblVostramere(),
                                 window.Form()};
    return controls[Below(std::size(controls))];
}

QPoint InputStorm::AnyPixel(const QWidget* widget) {
    return {Below(widget->width()), Below(widget->height())};
}

// Anywhere on the square or on the grid line after it.
QPoint InputStorm::PixelOfSquare(Coord square) {
    return SquareTopLeft(square) + QPoint(Below(kSquarePitch), Below(kSquarePitch));
}

Qt::MouseButton InputStorm::AnyButton() {
    // Mostly the left button, as a player uses it.
    const int draw = Below(20);
    return draw < 16 ? Qt::LeftButton : draw < 19 ? Qt::RightButton : Qt::MiddleButton;
}

int InputStorm::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

}  // namespace seawrangler::test
