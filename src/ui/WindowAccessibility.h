// The window's own accessible interfaces, for the controls whose meaning Qt
// cannot see: the boards as tables, the message panel as text, the link.
#pragma once

namespace seawrangler {

// Installs them with Qt once, however many windows are made.
void InstallWindowAccessibility();

}  // namespace seawrangler
