// Presenting a picture and turning Qt's mouse events into the game's.
#include "ui/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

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

// A position the platform reports in logical pixels comes from a device
// pixel divided by the scale; multiplied back it may fall a hair short of
// that device pixel.
constexpr qreal kRoundingSlack = 1e-6;

int DevicePixelUnder(qreal logical, qreal scale) {
    return static_cast<int>(std::floor(logical * scale + kRoundingSlack));
}

}  // namespace

// On a scaled display the picture's device image is drawn on a thread of its
// own while the window is shown, ready for the first paint.
void PictureBox::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (Scale() == 1) return;
    picture_.DrawOnDeviceAhead(AxisAcross(picture_.Width()), AxisDown(picture_.Height()));
}

// One screen pixel per image pixel on an unscaled display; on a scaled one,
// the picture drawn at the device pixels, laid out by the picture's squares.
// The scale is read afresh at every paint, so a window moved to a screen of
// another scale is drawn again for that one. It is the scale of the pixels
// painted on: on Wayland, Qt 6.4 gives a control the scale of an output
// whose scale changed while its window kept the buffers of the old one.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPaintDevice* paintedOn = painter.paintEngine()->paintDevice();
    paintedScale_ = paintedOn ? paintedOn->devicePixelRatioF() : devicePixelRatioF();
    if (paintedScale_ != 1) {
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
    const qreal scale = Scale();
    const DevicePixelAxis across = AxisAcross(picture_.Width());
    const DevicePixelAxis down = AxisDown(picture_.Height());
    const QImage shown = PresentedImage(across, down);
    const QPointF first(across.FirstDevicePixel(0), down.FirstDevicePixel(0));
    const QPointF inWindow = mapTo(window(), contentsRect().topLeft());
    const QPointF topLeft = first / scale - inWindow + QPointF(contentsRect().topLeft());
    painter.drawImage(QRectF(topLeft, QSizeF(shown.size()) / scale), shown);
}

// Until the first paint, the scale Qt gives the control.
qreal PictureBox::Scale() const { return paintedScale_ > 0 ? paintedScale_ : devicePixelRatioF(); }

DevicePixelAxis PictureBox::AxisAcross(int pixels) const {
    return AxisFrom(pixels, mapTo(window(), contentsRect().topLeft()).x());
}

DevicePixelAxis PictureBox::AxisDown(int pixels) const {
    return AxisFrom(pixels, mapTo(window(), contentsRect().topLeft()).y());
}

DevicePixelAxis PictureBox::AxisFrom(int pixels, int inWindow) const {
    return DevicePixelAxis(pixels, inWindow * Scale(), Scale());
}

// The picture pixel drawn on the device pixel under the pointer, at the
// scale it was drawn at.
QPoint PictureBox::PicturePixel(const QMouseEvent& event) const {
    const qreal scale = Scale();
    // Qt hands a widget the pointer's position, and the global one, rounded
    // to a whole logical pixel, which at a fractional scale may be the device
    // pixel before; the position in the window keeps the platform's fraction.
    const QPointF inWindow = event.scenePosition();
    return {AxisAcross(picture_.Width()).PixelAt(DevicePixelUnder(inWindow.x(), scale)),
            AxisDown(picture_.Height()).PixelAt(DevicePixelUnder(inWindow.y(), scale))};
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
