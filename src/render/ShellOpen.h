// Opens a document, such as a web address, with the program the desktop
// chooses for it, the way a shell's "open" does, without waiting for it.
#pragma once

#include <QString>

namespace seawrangler {

// Results below this mean that nothing could be opened.
inline constexpr int kShellOpenFailureLimit = 33;
// The results ShellOpen gives.
inline constexpr int kShellOpenSucceeded = kShellOpenFailureLimit;
inline constexpr int kShellOpenNoAssociation = 31;  // no program could be started for it

// Show the opened document in a window of normal size and position.
inline constexpr int kShowNormal = 1;

// Hands document to the desktop's URL opener (xdg-open or the desktop's own)
// and returns at once. The desktop always shows what it opens in a normal
// window, so showCommand asks for nothing beyond that.
int ShellOpen(const QString& document, int showCommand);

}  // namespace seawrangler
