// The cursor's keys turned into the pointer's events, and the cursor drawn
// over the picture as it is presented: never into it, so the game's pictures
// stay as they are.
#include "ui/BoardBox.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "render/BoardGeometry.h"
#include "ui/AccessibleBoard.h"
#include "ui/CursorRing.h"
#include "ui/PointerFeedback.h"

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

// The keys' moves too must not carry a button whose release was lost.
void BoardBox::PointAtCursor() {
    const QPoint centre = SquareCentre(cursor_.Square());
    pointedByKeys_ = true;
    ReportLostRelease(QGuiApplication::mouseButtons(), Qt::NoModifier, centre);
    emit MouseMove(Qt::NoButton, Qt::NoModifier, centre.x(), centre.y());
}

// A pointer resting on the label strip while the keys aim at B1 must not
// fire at B1 when it is clicked.
void BoardBox::PointAtRealPointer(const QMouseEvent& event) {
    if (!pointedByKeys_) return;
    pointedByKeys_ = false;
    const QPoint p = PicturePixel(event);
    // The buttons held before this press or release.
    emit MouseMove(event.buttons() ^ event.button(), event.modifiers(), p.x(), p.y());
}

void BoardBox::HideCursor() {
    if (!cursorShown_) return;
    cursorShown_ = false;
    update();
}

void BoardBox::FollowClick(const QMouseEvent& release) {
    const QPoint p = PicturePixel(release);
    if (release.button() != Qt::LeftButton || !OverGrid(p.x(), p.y())) return;
    const Coord square = PixelToSquare(p.x(), p.y());
    if (cursor_.Square() == square) return;
    cursor_.MoveTo(square);
    news_.clear();
    AccessibleBoard::FocusCursorSquare(*this);
}

void BoardBox::mousePressEvent(QMouseEvent* event) {
    HideCursor();
    PointAtRealPointer(*event);
    PictureBox::mousePressEvent(event);
}

void BoardBox::mouseDoubleClickEvent(QMouseEvent* event) {
    HideCursor();
    PointAtRealPointer(*event);
    PictureBox::mouseDoubleClickEvent(event);
}

void BoardBox::mouseMoveEvent(QMouseEvent* event) {
    HideCursor();
    pointedByKeys_ = false;
    PictureBox::mouseMoveEvent(event);
}

// The cursor moves before the click is handled, so that the click's news
// goes with the cursor's new square.
void BoardBox::mouseReleaseEvent(QMouseEvent* event) {
    PointAtRealPointer(*event);
    FollowClick(*event);
    PictureBox::mouseReleaseEvent(event);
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
