// The window's size constraint, following the states a Wayland compositor
// gives the window.
#include "ui/SizeLock.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include "ui/OnWayland.h"

namespace seawrangler {
namespace {

constexpr Qt::WindowStates kCompositorSized = Qt::WindowMaximized | Qt::WindowFullScreen;

// On X11 a fixed-size window keeps its size whatever state the window manager
// gives it, and stays as it always was; only Wayland binds size to state.
bool StatesBindTheSize() { return OnWayland(); }

}  // namespace

SizeLock::SizeLock(QWidget& window) : window_(window) {
    Follow(Qt::WindowNoState);
    if (StatesBindTheSize()) window_.installEventFilter(this);
}

bool SizeLock::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) {
        connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                &SizeLock::OnWindowStateRequested, Qt::UniqueConnection);
    } else if (event->type() == QEvent::WindowStateChange) {
        // The widget hears of a state once the compositor has applied it.
        Follow(window_.windowState());
    }
    return false;
}

// Qt's title bar asks the compositor to maximize without telling the widget:
// the lock opens as the request goes out, before the compositor's size comes
// in. It closes only when the compositor's normal state does.
void SizeLock::OnWindowStateRequested(Qt::WindowState state) {
    if (state & kCompositorSized) Follow(state);
}

void SizeLock::Follow(Qt::WindowStates states) {
    QLayout* layout = window_.layout();
    layout->setSizeConstraint(states & kCompositorSized ? QLayout::SetMinAndMaxSize
                                                        : QLayout::SetFixedSize);
    layout->activate();
}

}  // namespace seawrangler
