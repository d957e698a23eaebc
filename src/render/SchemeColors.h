// The colours the pictures take from the user's colour scheme. They are read
// whenever something is drawn, so the boards follow a change of scheme.
#pragma once

#include <QColor>
#include <QPalette>

namespace seawrangler {

// Board pictures: the label bands show the scheme's window colour, the
// letters and numbers its window-text colour.
inline constexpr QPalette::ColorRole kBoardBackgroundRole = QPalette::Base;
inline constexpr QPalette::ColorRole kBoardTextRole = QPalette::Text;
// The window's work area around the boards: the dark grey of an application's
// empty workspace.
inline constexpr QPalette::ColorRole kWorkAreaRole = QPalette::Dark;

// The flat colour of an unknown square: the scheme's mid-light grey, Qt's
// counterpart of the scroll-bar colour, unless the scheme makes it hard to tell
// from the label bands, the window or the work area; then its mid grey, if that
// stands apart from all three. A scheme where neither does keeps the mid-light grey.
QColor UnknownSquareColor(const QPalette& scheme);

}  // namespace seawrangler
