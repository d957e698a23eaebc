// A new native surface for the window when its output's scale changes under
// it, made between the handlers, never while a picture is presenting.
#include "ui/OutputScaleFollower.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/OnWayland.h"
#include "ui/PictureBox.h"

namespace seawrangler {

// Elsewhere Qt follows every change of scale itself.
OutputScaleFollower::OutputScaleFollower(QWidget& window) : window_(window) {
    if (OnWayland()) window_.installEventFilter(this);
}

// The native window exists from the first show on, and keeps its screen.
bool OutputScaleFollower::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) {
        QWindow* native = window_.windowHandle();
        connect(native, &QWindow::screenChanged, this, &OutputScaleFollower::Watch,
                Qt::UniqueConnection);
        Watch(native->screen());
    }
    return false;
}

// A new scale changes the output's logical size, which Qt reports as the
// screen's geometry. The surface is renewed once Qt has finished handling
// the change, from the event loop.
void OutputScaleFollower::Watch(QScreen* screen) {
    disconnect(screenWatch_);
    if (!screen) return;
    screenWatch_ = connect(screen, &QScreen::geometryChanged, this,
                           &OutputScaleFollower::FollowTheScale, Qt::QueuedConnection);
}

// The explosion holds the thread between its frames, and presenting one may
// handle the compositor's events: a surface taken away then would take the
// frames' target with it. The renewal waits for the drawing handler to end.
void OutputScaleFollower::FollowTheScale() {
    const QWindow* native = window_.windowHandle();
    if (!native || !native->handle() || !window_.isVisible()) return;
    if (native->devicePixelRatio() == native->screen()->devicePixelRatio()) return;
    if (PictureBox::IsPresenting()) {
        QMetaObject::invokeMethod(this, &OutputScaleFollower::FollowTheScale,
                                  Qt::QueuedConnection);
        return;
    }
    RenewSurface();
}

// Hidden first, so that the widgets let go of the old surface, and shown in
// the state the window had: maximized or full screen it asks for that state
// again. The compositor places it as it places a new window.
void OutputScaleFollower::RenewSurface() {
    const bool active = window_.isActiveWindow();
    window_.hide();
    window_.windowHandle()->destroy();
    window_.setVisible(true);
    if (active) window_.activateWindow();
}

}  // namespace seawrangler
