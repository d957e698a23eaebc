// The window's own accessible interfaces, for the controls whose meaning Qt
// cannot see: the boards as tables, the message panel as text, the link.
#pragma once

namespace seawrangler {

// Installs them with Qt, once however many windows are made. Qt keeps the
// first interface it makes for a control, and makes one as soon as a control
// is given a name, so this comes before the window's controls.
class WindowAccessibility {
public:
    WindowAccessibility();
};

}  // namespace seawrangler
