// A window opened on a scripted game, driven through real Qt events at the
// window, as the pointer and the keyboard would drive it; and pictures drawn
// independently with the drawing layer, to compare the boards against.
#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "ScriptedFleets.h"
#include "ScriptedRandom.h"
#include "TestTime.h"
#include "TestPrinting.h"
#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"
#include "ui/Main.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace seawrangler::test {

// How long the window may take to appear, move or take focus. A bound only:
// the offscreen platform answers at once.
constexpr int kWindowTimeout = ScaledMilliseconds(5000);

// The draw that gives the first shot to the player, or to the computer.
inline constexpr float kPlayerFirst = 0.9f;
inline constexpr float kComputerFirst = 0.2f;

// The fleet the tests lay: ships of 5, 4, 3, 3 and 2 squares from column 1
// rightwards in rows 1, 3, 5, 7 and 9, so columns 6 to 10 are open water.
struct LaidShip {
    Coord anchor;
    Direction heading;
};
inline constexpr LaidShip kTestFleet[] = {{{1, 1}, Direction::Right},
                                         {{1, 3}, Direction::Right},
                                         {{1, 5}, Direction::Right},
                                         {{1, 7}, Direction::Right},
                                         {{1, 9}, Direction::Right}};
extern const BoardRows kTestFleetRows;

class WindowTest : public ::testing::Test {
public:  // tables of cases drive it through functions
    ~WindowTest() override;

    // Opens the window on a game in which the computer hides fleet and the
    // first shot goes as firstShot says. random takes more draws any time.
    void Open(const ScriptedFleet& fleet = kFleetA, float firstShot = kPlayerFirst);
    // Opens a window whose game draws from random, as the program does.
    void OpenOn(RandomSource& random);
    Main& Window() { return *window_; }
    const GameState& State() const { return window_->State(); }
    const FleetPlacement& Placement() const { return window_->Placement(); }
    const Aiming& Aim() const { return window_->Aim(); }
    Picture& UserPicture() { return window_->Display().picUser(); }
    Picture& ComputerPicture() { return window_->Display().picComputer(); }

    // Pointer events at a position of widget, delivered to the window as
    // the platform delivers them: to the control under the pointer, or to
    // the one holding the pointer while a button is held.
    void MoveTo(QWidget* widget, QPoint position);
    void Press(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void Release(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    // A move there, then a press and a release.
    void ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void MoveToSquare(QWidget* board, Coord square);
    void ClickSquare(QWidget* board, Coord square);
    void LayShip(const LaidShip& ship);
    void LayTestFleet();
    // Through the keyboard: Alt+G opens the Game menu, the item's access key
    // picks it.
    void ChooseFromMenu(Qt::Key accessKey);
    // A key pressed and let go of, as the window's control with focus gets it.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The focused board's cursor moved to square: to the top-left corner by
    // Page Up and Home, then by arrows.
    void CursorTo(Coord square);
    // The cursor moved to square, then Enter: a click there by the keys.
    void EnterAt(Coord square);
    void LayTestFleetByKeys();
    // A button a case left held is let go of off every control but the
    // window's background, so that it clicks nothing.
    void LetGoOfHeldButton();

    ScriptedRandom random_;
    std::vector<QString> sounds_;  // "101 WAVE" for each sound started
    int pauses_ = 0;
    std::function<void()> duringPause_;  // called in each pause of the explosion, if set
    std::unique_ptr<Main> window_;
    std::optional<Qt::MouseButton> held_;
};

// Counts what has been painted of a control.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the program's event loop as main does, starting with action, until
// something quits it; what the loop returns, or 1 if nothing has quit it
// after five seconds (in a plain build).
int RunEventLoop(const std::function<void()>& action);

// The middle of a square of a board picture.
QPoint SquareCentre(Coord square);

// What a picture area shows on the screen, in Format_RGB32: on a scaled
// display its device pixels, from the first showing the picture to the last
// the area paints, from a grab of the whole window, which paints the area at
// its place among the window's device pixels as the screen does.
QImage ShownPicturePixels(const PictureBox& box);

// picture as a picture area shows it, in the same format and extent: its
// image, or on a scaled display, the picture drawn at the area's device
// pixels; as much as fits the area.
QImage PictureAsShown(const PictureBox& box, const Picture& picture);

// A copy of a window's picture that presents nowhere, to draw the
// expected next state on.
Picture Detached(const Picture& picture);

// How many squares of a board of shots have been fired at.
int ShotsFired(const Board& shots);

// Whether the tile-sized block at square is the same in both pictures.
bool SameSquareImage(const Picture& a, const Picture& b, Coord square);
// Whether square shows the top-left tile of tile.
bool ShowsTile(const Picture& picture, Coord square, const Picture& tile);
// The squares where the two pictures differ, as "A1 C3".
std::string DifferingSquares(const Picture& a, const Picture& b);

// Every caption, notice and message fits its control in the font the window chose.
void ExpectEveryTextFits(Main& window);

// The thin black frame of the mark, drawn pixel by pixel.
void DrawFramePixels(Picture& picture, Coord square);

}  // namespace seawrangler::test
