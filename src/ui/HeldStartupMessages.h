// Holds Qt's messages back while the application connects to the desktop, so
// that a display that cannot be opened is told first in one line of the
// program's own, then in Qt's words, and ends in an exit with status 1, not
// an abort.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace seawrangler {

class HeldStartupMessages {
public:
    // From now on messages are held; a fatal one ends the program at once.
    HeldStartupMessages();
    ~HeldStartupMessages();
    HeldStartupMessages(const HeldStartupMessages&) = delete;
    HeldStartupMessages& operator=(const HeldStartupMessages&) = delete;

    // Hands the messages held, in order, to the handler there was before,
    // which takes every message from then on.
    void Release();

private:
    struct Held {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString text;
    };
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] static void CannotOpenDisplay(const QMessageLogContext& context, const QString& text);
    void ForEachHeld(QtMessageHandler handle) const;

    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
    bool released_ = false;
};

}  // namespace seawrangler
