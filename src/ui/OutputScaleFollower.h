// Keeps the window drawn at the scale of the output it is on. On Wayland,
// Qt 6.4 takes a new scale only when the window enters another output: when
// the scale of its own output changes, the window goes on drawing at the old
// one and the compositor enlarges or shrinks its frames. The follower then
// gives the window a new native surface, which Qt makes at the output's
// scale; the widgets, and with them the game, the focus and the cursors,
// stay as they are.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <optional>

class QScreen;
class QWidget;

namespace seawrangler {

class OutputScaleFollower : public QObject {
    Q_OBJECT

public:
    explicit OutputScaleFollower(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QScreen* screen);
    bool ScaleIsStale() const;
    void FollowTheScale();
    bool RenewBetweenFrames();
    void RenewSurface();
    void RestoreStates();

    QWidget& window_;
    QMetaObject::Connection screenWatch_;
    // A new surface is to be made at the next update request.
    bool renewalDue_ = false;
    // The window's states while its renewed surface has yet to show.
    std::optional<Qt::WindowStates> statesToRestore_;
    bool restoreQueued_ = false;
};

}  // namespace seawrangler
