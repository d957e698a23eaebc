// Opens a document, such as a web address, with the program the desktop
// chooses for it, the way a shell's "open" does, without waiting for it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace seawrangler {

// Results below this mean that nothing could be opened.
inline constexpr int kShellOpenFailureLimit = 33;
// The results ShellOpen gives.
inline constexpr int kShellOpenSucceeded = kShellOpenFailureLimit;
inline constexpr int kShellOpenNoAssociation = 31;  // no program could be started for it

// Show the opened document in a window of normal size and position.
inline constexpr int kShowNormal = 1;

// Hands document to the desktop's URL opener and returns at once, below
// kShellOpenFailureLimit when nothing could be started. Whether a started
// opener did its work is known only when it ends, which may be long after
// (some stay until the browser they start is closed): when it ends with a
// status other than 0, or is killed, openerFailed is called on the GUI
// thread, once, unless context is gone by then. The desktop always shows
// what it opens in a normal window, so showCommand asks for nothing beyond
// that.
int ShellOpen(const QString& document, int showCommand, QObject* context,
              std::function<void()> openerFailed);

}  // namespace seawrangler
