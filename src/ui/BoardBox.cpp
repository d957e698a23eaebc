// The cursor's keys turned into the pointer's events, and the cursor drawn
// over the picture as it is presented: never into it, so the game's pictures
// stay as they are.
#include "ui/BoardBox.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "render/BoardGeometry.h"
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

BoardBox::BoardBox(ShownBoard& shown, QWidget* parent)
    : PictureBox(shown.Image(), parent), shown_(shown) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &PictureBox::Refreshed, this, &BoardBox::TellRedrawnSquares);
}

void BoardBox::ResetCursor() {
    cursor_.Reset();
    cursorShown_ = false;
    update();
}

void BoardBox::TakeFocusAtStart(bool showCursor) {
    ResetCursor();
    cursorShown_ = showCursor;
    setFocus(Qt::OtherFocusReason);
}

void BoardBox::PressSquare(Coord square) {
    cursor_.MoveTo(square);
    ClickAtCursor();
}

void BoardBox::Tell(const QString& news) {
    if (!news.isEmpty()) emit NewsTold(news);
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
    PointAtCursor();
    emit CursorMoved();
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
    emit CursorMoved();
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

// The cursor moves before the click is handled, so that a screen reader is
// on the clicked square when the click's news comes.
void BoardBox::mouseReleaseEvent(QMouseEvent* event) {
    PointAtRealPointer(*event);
    FollowClick(*event);
    PictureBox::mouseReleaseEvent(event);
}

// Drawn into the image presented, each pixel chosen against the pixel it covers.
QImage BoardBox::PresentedImage() const {
    const QImage image = PictureBox::PresentedImage();
    return RingShown() ? WithCursorRing(image, cursor_.Square()) : image;
}

QImage BoardBox::PresentedImage(const DevicePixelAxis& across, const DevicePixelAxis& down) const {
    const QImage image = PictureBox::PresentedImage(across, down);
    return RingShown() ? WithCursorRing(image, cursor_.Square(), across, down) : image;
}

bool BoardBox::RingShown() const { return hasFocus() && cursorShown_; }

void BoardBox::focusInEvent(QFocusEvent* event) {
    PictureBox::focusInEvent(event);
    update();
}

void BoardBox::focusOutEvent(QFocusEvent* event) {
    PictureBox::focusOutEvent(event);
    update();
}

void BoardBox::TellRedrawnSquares() {
    const std::vector<Coord> squares = shown_.TakeChanged();
    if (!squares.empty()) emit SquaresRedrawn(squares);
}

}  // namespace seawrangler
