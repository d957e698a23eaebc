// Which of Qt's mouse presses and releases make the game's MouseDown, MouseUp
// and Click. Only the left button acts. The second press of a double click
// comes as Qt's double-click event and is no press of its own: it raises no
// MouseDown and its release no Click, only a MouseUp.
#pragma once

#include <QMouseEvent>

namespace seawrangler {

enum class MouseStep { None, Down, Up, UpAndClick };

class LeftButtonClicks {
public:
    MouseStep Pressed(const QMouseEvent& event);
    MouseStep DoubleClicked(const QMouseEvent& event);
    // inside: the release lies over the control, as a click's must.
    MouseStep Released(const QMouseEvent& event, bool inside);
    // Whether the left button is up, as held says, after a press whose
    // release never came: Qt drops the release when a modal box has taken
    // the input in between. The release is then taken as made, without a
    // click.
    bool ReleaseLost(Qt::MouseButtons held);

private:
    bool leftHeld_ = false;  // a press has been reported, its release not yet
    bool secondPressOfDoubleClick_ = false;
};

}  // namespace seawrangler
