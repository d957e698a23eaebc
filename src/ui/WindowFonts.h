// The fonts of the window's texts. The controls were laid out for narrow
// fonts; every text must fit its control whole, so where a text would not
// fit, the same family at the largest size that fits takes its place.
#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace seawrangler {

// The bold sans of the maker's notices and the link, at 9.75 points:
// Liberation Sans where it is installed (it is as wide as the font the
// labels were laid out for), else the family of the desktop's own font.
// Taken from the font database, so no missing family is ever looked for.
QFont NoticeFont();

// Whether the lines, one below the other, fit inside box in font.
bool TextFits(const QFont& font, const QStringList& lines, QSize box);

// font itself when the lines fit box in it; otherwise the same family at the
// largest smaller size, in quarter points, at which they fit.
QFont LargestFittingFont(const QFont& font, const QStringList& lines, QSize box);

}  // namespace seawrangler
