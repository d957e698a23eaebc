// The left button's clicks, and the double click's second press.
#include "ui/LeftButtonClicks.h"

namespace seawrangler {
namespace {

// Sorts the left button's events into steps with two flags: a press sets leftHeld_, and its
// release or ReleaseLost clears it, so a lost release is reported once.
bool IsLeft(const QMouseEvent& event) { return event.button() == Qt::LeftButton; }

}  // namespace

MouseStep LeftButtonClicks::Pressed(const QMouseEvent& event) {
    if (!IsLeft(event)) return MouseStep::None;
    leftHeld_ = true;
    // A mark left by a double click whose release was lost would otherwise swallow this press's
    // click.
    secondPressOfDoubleClick_ = false;
    return MouseStep::Down;
}

MouseStep LeftButtonClicks::DoubleClicked(const QMouseEvent& event) {
    if (IsLeft(event)) secondPressOfDoubleClick_ = true;
    return MouseStep::None;
}

MouseStep LeftButtonClicks::Released(const QMouseEvent& event, bool inside) {
    if (!IsLeft(event)) return MouseStep::None;
    const bool clicks = inside && !secondPressOfDoubleClick_;
    leftHeld_ = false;
    secondPressOfDoubleClick_ = false;
    return clicks ? MouseStep::UpAndClick : MouseStep::Up;
}

bool LeftButtonClicks::ReleaseLost(Qt::MouseButtons held) {
    if (!leftHeld_ || held.testFlag(Qt::LeftButton)) return false;
    leftHeld_ = false;
    return true;
}

}  // namespace seawrangler
