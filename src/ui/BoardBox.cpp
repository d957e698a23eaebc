// The cursor's keys turned into the pointer's events, and the cursor drawn
// over the picture as it is presented: never into it, so the game's pictures
// stay as they are.
#include "ui/BoardBox.h"

#include <QKeyEvent>

#include "render/BoardGeometry.h"
#include "ui/AccessibleBoard.h"
#include "ui/CursorRing.h"

namespace seawrangler {
namespace {

std::optional<CursorStep> StepOfKey(int key) {
    switch (key) {
    case Qt::Key_Left: return CursorStep::Left;
    case Qt::Key_Right: return CursorStep::Right;
    case Qt::Key_Up: return CursorStep::Up;
    case Qt::Key_Down: return CursorStep::Down;
    case Qt::Key_Home: return CursorStep::RowStart;
    case Qt::Key_End: return CursorStep::RowEnd;
    case Qt::Key_PageUp: return CursorStep::ColumnTop;
    case Qt::Key_PageDown: return CursorStep::ColumnBottom;
    default: return std::nullopt;
    }
}

bool IsClickKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

QPoint SquareCentre(Coord square) { return SquareTopLeft(square) + QPoint(kTile / 2, kTile / 2); }

}  // namespace

BoardBox::BoardBox(Picture& picture, BoardView& view, QWidget* parent)
    : PictureBox(picture, parent), view_(view) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &PictureBox::Refreshed, this, &BoardBox::AnnounceRedrawnSquares);
}

void BoardBox::TakeFocusAtStart(bool showCursor) {
    cursor_.Reset();
    cursorShown_ = showCursor;
    news_.clear();
    setFocus(Qt::OtherFocusReason);
    update();
}

void BoardBox::PressSquare(Coord square) {
    if (cursor_.Square() != square) news_.clear();
    cursor_.MoveTo(square);
    ClickAtCursor();
}

void BoardBox::Tell(const QString& news) {
    news_ = news;
    AccessibleBoard::TellNews(*this);
}

void BoardBox::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const std::optional<CursorStep> step = StepOfKey(event->key());
    if (plain && step) {
        MoveCursor(*step);
    } else if (plain && IsClickKey(event->key())) {
        ClickAtCursor();
    } else {
        PictureBox::keyPressEvent(event);
    }
}

void BoardBox::MoveCursor(CursorStep step) {
    const Coord before = cursor_.Square();
    cursor_.Step(step);
    cursorShown_ = true;
    update();
    if (cursor_.Square() == before) return;
    news_.clear();
    PointAtCursor();
    AccessibleBoard::FocusCursorSquare(*this);
}

// Exactly what the mouse does for a left click on the square.
void BoardBox::ClickAtCursor() {
    cursorShown_ = true;
    update();
    PointAtCursor();
    const QPoint centre = SquareCentre(cursor_.Square());
    emit MouseDown(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    emit MouseUp(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    emit Click();
}

void BoardBox::PointAtCursor() {
    const QPoint centre = SquareCentre(cursor_.Square());
    emit MouseMove(Qt::NoButton, Qt::NoModifier, centre.x(), centre.y());
}

void BoardBox::mouseMoveEvent(QMouseEvent* event) {
    if (cursorShown_) {
        cursorShown_ = false;
        update();
    }
    PictureBox::mouseMoveEvent(event);
}

// Drawn into the image presented, so that on a scaled display the ring covers
// exactly the device pixels of the picture's pixels it was chosen against.
QImage BoardBox::PresentedImage() const {
    const QImage image = PictureBox::PresentedImage();
    return hasFocus() && cursorShown_ ? WithCursorRing(image, cursor_.Square()) : image;
}

void BoardBox::focusInEvent(QFocusEvent* event) {
    PictureBox::focusInEvent(event);
    update();
    // Qt tells of the board's own focus once this returns; the square's
    // focus must come after it to stay with the screen reader.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus()) AccessibleBoard::FocusCursorSquare(*this); },
        Qt::QueuedConnection);
}

void BoardBox::focusOutEvent(QFocusEvent* event) {
    PictureBox::focusOutEvent(event);
    update();
}

void BoardBox::AnnounceRedrawnSquares() {
    AccessibleBoard::NameSquares(*this, view_.TakeChanged());
}

}  // namespace seawrangler
