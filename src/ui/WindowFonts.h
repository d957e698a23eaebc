// The fonts of the window's texts: the notices' own, and the fitting of every
// text to its control (render/FittingFont.h), which the boards' labels share.
#pragma once

#include <QFont>

#include "render/FittingFont.h"

namespace seawrangler {

// The bold sans of the maker's notices and the link, at 9.75 points:
// Liberation Sans where it is installed (it is as wide as the font the
// labels were laid out for), else the family of the desktop's own font.
// Taken from the font database, so no missing family is ever looked for.
QFont NoticeFont();

}  // namespace seawrangler
