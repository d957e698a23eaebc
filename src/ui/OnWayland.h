// Whether the program runs as a native Wayland client, where the window's
// size, state and scale follow rules of their own.
#pragma once

#include <QGuiApplication>

namespace seawrangler {

inline bool OnWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

}  // namespace seawrangler
