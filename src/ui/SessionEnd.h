// The end of the desktop session, or of the terminal the game was started
// from, ends the game the way Quit does: SIGTERM and SIGHUP quit the event
// loop, so the window and the sound are taken down in order and the program
// ends with status 0.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace seawrangler {

class SessionEnd : public QObject {
public:
    // Create after the application object; one at a time.
    SessionEnd();
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void Quit();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace seawrangler
