// A picture area of the window: presents its Picture, its persistent image
// at one screen pixel per image pixel or, on a scaled display, the picture
// drawn at the device pixels, and reports the mouse as the game's handlers
// expect it (MouseDown, MouseMove, MouseUp, then Click; the buttons other
// than the left one only move the pointer).
#pragma once

#include <QFrame>

#include "render/DevicePixelAxis.h"
#include "render/Picture.h"
#include "ui/LeftButtonClicks.h"

namespace seawrangler {

class PictureBox : public QFrame {
    Q_OBJECT

public:
    // Connects the picture's Refresh, which then presents the image at once.
    PictureBox(Picture& picture, QWidget* parent);

    const Picture& ShownPicture() const { return picture_; }

    // What the screen shows of the picture: its image, unless a control draws
    // something of its own over it.
    virtual QImage PresentedImage() const { return picture_.Image(); }
    // The same on a scaled display, at the device pixels the axes give.
    virtual QImage PresentedImage(const DevicePixelAxis& across,
                                  const DevicePixelAxis& down) const {
        return picture_.OnDevice(across, down);
    }

    // Whether a picture area is presenting its image right now. On Wayland,
    // presenting may wait for the compositor and handle its requests
    // meanwhile, the window's close among them.
    static bool IsPresenting();

signals:
    // Positions are in the picture's own pixels, whichever the display's scale.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // After a release of the left button over the picture.
    void Click();
    // After each Refresh of the picture has reached the screen.
    void Refreshed();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The picture's pixel under the pointer.
    QPoint PicturePixel(const QMouseEvent& event) const;
    // Before a move: the release of a press, if held says it was let go of
    // and none was reported.
    void ReportLostRelease(Qt::MouseButtons held, Qt::KeyboardModifiers shift, QPoint at);

private:
    void PaintOnDevicePixels(QPainter& painter) const;
    // Device pixels per logical pixel where the control was last painted.
    qreal Scale() const;
    // Where pixels pixels of the picture fall on the window's device pixels.
    DevicePixelAxis AxisAcross(int pixels) const;
    DevicePixelAxis AxisDown(int pixels) const;
    // From the picture's first pixel, inWindow logical pixels from the
    // window's edge along the axis.
    DevicePixelAxis AxisFrom(int pixels, int inWindow) const;
    void Report(const QMouseEvent& event, MouseStep step);

    const Picture& picture_;
    LeftButtonClicks clicks_;
    qreal paintedScale_ = 0;  // none yet
};

}  // namespace seawrangler
