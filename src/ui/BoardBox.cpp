// The cursor's keys turned into the pointer's events, and the cursor drawn
// over the picture: never into it, so the game's pictures stay as they are.
#include "ui/BoardBox.h"

#include <QKeyEvent>
#include <QPainter>

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

// The cursor is a ring two pixels wide: the grid line round the square and
// the square's outermost pixels, where the game's own frame is black.
constexpr int kCursorWidth = 2;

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

void BoardBox::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (!hasFocus() || !cursorShown_) return;
    QPainter painter(this);
    const QRect square(contentsRect().topLeft() + SquareTopLeft(cursor_.Square()),
                       QSize(kTile, kTile));
    const QRect ring = square.adjusted(-1, -1, 1, 1);
    const QColor colour = palette().color(QPalette::Highlight);
    for (int inset = 0; inset < kCursorWidth; ++inset) {
        painter.setPen(colour);
        painter.drawRect(ring.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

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
