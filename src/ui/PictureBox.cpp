// Presenting a picture and turning Qt's mouse events into the game's.
#include "ui/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace seawrangler {

PictureBox::PictureBox(Picture& picture, QWidget* parent) : QFrame(parent), picture_(picture) {
    setMouseTracking(true);  // moves without a button held count too
    // Refresh must reach the screen before it returns: the explosion holds
    // the thread between its frames, so a deferred update would show none of
    // them. Events are never processed here: input waits until the handler
    // that drew has ended.
    picture.SetRefreshHook([this] {
        repaint();
        emit Refreshed();
    });
}

// No smoothing: on a display scaled by two every image pixel becomes a crisp
// 2 x 2 block.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), picture_.Image());
    painter.setClipping(false);
    drawFrame(&painter);
}

// A pixel of the picture is a whole logical pixel; on a scaled display the
// pointer may lie between two device pixels of it.
QPoint PictureBox::PicturePixel(const QMouseEvent& event) const {
    const QPointF inside = event.position() - QPointF(contentsRect().topLeft());
    return {static_cast<int>(std::floor(inside.x())), static_cast<int>(std::floor(inside.y()))};
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = PicturePixel(*event);
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

// The second press of a double click is a press like any other, so it too is
// followed by MouseUp and Click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PicturePixel(*event);
    emit MouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = PicturePixel(*event);
    emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
    if (contentsRect().contains(p + contentsRect().topLeft())) emit Click();
}

}  // namespace seawrangler
