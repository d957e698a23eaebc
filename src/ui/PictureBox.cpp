// Presenting a picture and turning Qt's mouse events into the game's.
#include "ui/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace seawrangler {
namespace {

int presentingNow = 0;  // the GUI thread's only

}  // namespace

PictureBox::PictureBox(Picture& picture, QWidget* parent) : QFrame(parent), picture_(picture) {
    setMouseTracking(true);  // moves without a button held count too
    // Refresh must reach the screen before it returns: the explosion holds
    // the thread between its frames, so a deferred update would show none of
    // them. Input is never handled here: it waits until the handler that
    // drew has ended.
    picture.SetRefreshHook([this] {
        ++presentingNow;
        repaint();
        --presentingNow;
        emit Refreshed();
    });
}

bool PictureBox::IsPresenting() { return presentingNow > 0; }

namespace {

// The first device pixel whose top-left corner lies at or after edge.
int FirstPixelFrom(qreal edge) { return static_cast<int>(std::ceil(edge)); }

// The picture pixel under device pixel d's top-left corner, as PicturePixel
// maps the pointer, clamped against rounding at the picture's far edge.
int PicturePixelAt(int d, qreal deviceStart, qreal scale, int pictureSize) {
    return std::clamp(static_cast<int>(std::floor((d - deviceStart) / scale)), 0, pictureSize - 1);
}

// image enlarged to the device pixels from firstPixel whose top-left corners
// lie on it, each showing the picture pixel under that corner. Qt's own
// nearest-pixel scaling rounds its own way at scales such as 1.25, so an edge
// of a square would show a device pixel away from where the pointer takes it
// to be.
QImage DevicePixels(const QImage& image, QPointF deviceStart, qreal scale, QPoint firstPixel) {
    const QPoint beyond(FirstPixelFrom(deviceStart.x() + image.width() * scale),
                        FirstPixelFrom(deviceStart.y() + image.height() * scale));
    QImage shown(beyond.x() - firstPixel.x(), beyond.y() - firstPixel.y(), QImage::Format_RGB32);
    std::vector<int> columns(shown.width());
    for (int x = 0; x < shown.width(); ++x) {
        columns[x] = PicturePixelAt(firstPixel.x() + x, deviceStart.x(), scale, image.width());
    }
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        const int row = PicturePixelAt(firstPixel.y() + y, deviceStart.y(), scale, image.height());
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) to[x] = from[columns[x]];
    }
    return shown;
}

}  // namespace

// One screen pixel per image pixel on an unscaled display; on a scaled one,
// every image pixel becomes a crisp block of whole device pixels.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (devicePixelRatioF() != 1) {
        PaintOnDevicePixels(painter);
    } else {
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), PresentedImage());
        painter.setClipping(false);
    }
    drawFrame(&painter);
}

// The window's device pixels are counted from its top-left corner, where the
// pointer's positions are counted from too. Unclipped: a clip at the picture's
// fractional edges would take away device pixels that show it.
void PictureBox::PaintOnDevicePixels(QPainter& painter) const {
    const qreal scale = devicePixelRatioF();
    const QPointF inWindow = mapTo(window(), contentsRect().topLeft());
    const QPointF deviceStart = inWindow * scale;
    const QPoint firstPixel(FirstPixelFrom(deviceStart.x()), FirstPixelFrom(deviceStart.y()));
    QImage shown = DevicePixels(PresentedImage(), deviceStart, scale, firstPixel);
    shown.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(firstPixel) / scale - inWindow + QPointF(contentsRect().topLeft()), shown);
}

// A pixel of the picture is a whole logical pixel; on a scaled display the
// pointer may lie between two device pixels of it.
QPoint PictureBox::PicturePixel(const QMouseEvent& event) const {
    const QPointF inside = event.position() - QPointF(contentsRect().topLeft());
    return {static_cast<int>(std::floor(inside.x())), static_cast<int>(std::floor(inside.y()))};
}

void PictureBox::mousePressEvent(QMouseEvent* event) { Report(*event, clicks_.Pressed(*event)); }

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    Report(*event, clicks_.DoubleClicked(*event));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PicturePixel(*event);
    ReportLostRelease(event->buttons(), event->modifiers(), p);
    emit MouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void PictureBox::ReportLostRelease(Qt::MouseButtons held, Qt::KeyboardModifiers shift, QPoint at) {
    if (clicks_.ReleaseLost(held)) emit MouseUp(Qt::LeftButton, shift, at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = contentsRect().contains(PicturePixel(*event) + contentsRect().topLeft());
    Report(*event, clicks_.Released(*event, inside));
}

void PictureBox::Report(const QMouseEvent& event, MouseStep step) {
    const QPoint p = PicturePixel(event);
    switch (step) {
    case MouseStep::None: return;
    case MouseStep::Down: emit MouseDown(event.button(), event.modifiers(), p.x(), p.y()); return;
    case MouseStep::Up: emit MouseUp(event.button(), event.modifiers(), p.x(), p.y()); return;
    case MouseStep::UpAndClick:
        emit MouseUp(event.button(), event.modifiers(), p.x(), p.y());
        emit Click();
        return;
    }
}

}  // namespace seawrangler
