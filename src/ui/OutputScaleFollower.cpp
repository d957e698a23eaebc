// A new native surface for the window when its output's scale changes under
// it, made between the handlers, never while a picture is presenting, and
// only once no frame of the old surface is still awaited.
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

// The window's native window exists from its first show on, and keeps its
// screen across renewed surfaces.
bool OutputScaleFollower::eventFilter(QObject* watched, QEvent* event) {
    QWindow* native = window_.windowHandle();
    if (watched == &window_ && event->type() == QEvent::Show) {
        connect(native, &QWindow::screenChanged, this, &OutputScaleFollower::Watch,
                Qt::UniqueConnection);
        Watch(native->screen());
        native->installEventFilter(this);
    } else if (watched == native && event->type() == QEvent::UpdateRequest && renewalDue_) {
        return RenewBetweenFrames();
    } else if (watched == native && event->type() == QEvent::Expose && native->isExposed() &&
               statesToRestore_ && !restoreQueued_) {
        // After the expose that draws the renewed surface's first frame.
        restoreQueued_ = true;
        QMetaObject::invokeMethod(this, &OutputScaleFollower::RestoreStates,
                                  Qt::QueuedConnection);
    }
    return false;
}

void OutputScaleFollower::RestoreStates() {
    window_.setWindowState(*statesToRestore_);
    statesToRestore_.reset();
    restoreQueued_ = false;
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

bool OutputScaleFollower::ScaleIsStale() const {
    const QWindow* native = window_.windowHandle();
    return native && native->handle() && window_.isVisible() &&
           native->devicePixelRatio() != native->screen()->devicePixelRatio();
}

// Qt 6.4 takes a surface's awaited frame callback away on this thread while
// its frame thread may be ending the same callback, which aborts the program.
// An update request comes only once no frame callback is awaited, and no
// frame is sent before the request has been handled: the renewal waits for
// the next one.
void OutputScaleFollower::FollowTheScale() {
    if (!ScaleIsStale()) return;
    renewalDue_ = true;
    window_.windowHandle()->requestUpdate();
}

// The explosion holds the thread between its frames, and presenting one on
// Wayland may handle the compositor's events: a surface taken away then would
// take the frames' target with it. Should the request come in then, the
// renewal waits for the drawing handler to end. The renewed surface is drawn
// whole, so the request is spent on it.
bool OutputScaleFollower::RenewBetweenFrames() {
    if (PictureBox::IsPresenting()) {
        QMetaObject::invokeMethod(this, &OutputScaleFollower::FollowTheScale,
                                  Qt::QueuedConnection);
        return false;
    }
    renewalDue_ = false;
    if (!ScaleIsStale()) return false;
    RenewSurface();
    return true;
}

// Hidden first, so that the widgets let go of the old surface. The new one
// comes in the normal state and asks for a maximized or full-screen one only
// once it shows: a window that a compositor first shows full screen has no
// normal size there to go back to, and sway then gives it the output's.
// The compositor places the window as it places a new one. A surface renewed
// again before it showed keeps the states of the first.
void OutputScaleFollower::RenewSurface() {
    const bool active = window_.isActiveWindow();
    if (!statesToRestore_) statesToRestore_ = window_.windowState();
    window_.hide();
    window_.windowHandle()->destroy();
    window_.setWindowState(Qt::WindowNoState);
    window_.setVisible(true);
    if (active) window_.activateWindow();
    if (*statesToRestore_ == Qt::WindowNoState) statesToRestore_.reset();
}

}  // namespace seawrangler
