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

// Whether text fits box in font, once on each of rows lines one below the other.
bool TextFits(const QFont& font, const QString& text, int rows, QSize box);

// font itself when each of the texts fits box in it on rows lines; otherwise
// the same family at the largest smaller size, in quarter points, at which
// each of them fits.
QFont LargestFittingFont(const QFont& font, const QStringList& texts, QSize box, int rows = 1);

}  // namespace seawrangler
