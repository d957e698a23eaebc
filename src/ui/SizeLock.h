// Keeps a window at the size its layout gives it: the user cannot resize it.
// On Wayland a maximized or full-screen window takes the size the compositor
// gives it, or the compositor ends the connection, and Qt's own title bar
// offers maximize whatever the window's flags say. There the lock opens while
// the window is maximized or full screen and closes again once the compositor
// has put it back into its normal state.
#pragma once

#include <QObject>

class QWidget;

namespace seawrangler {

class SizeLock : public QObject {
    Q_OBJECT

public:
    explicit SizeLock(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnWindowStateRequested(Qt::WindowState state);
    void Follow(Qt::WindowStates states);

    QWidget& window_;
};

}  // namespace seawrangler
