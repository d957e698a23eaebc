// Fitting a text to the box it is drawn in. Controls and board strips were
// laid out for narrow fonts; every text must fit its box whole, so where a
// text would not fit, the same family at the largest size that fits takes
// its place.
#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>
#include <functional>

namespace seawrangler {

// Whether text fits box in font, once on each of rows lines one below the other.
bool TextFits(const QFont& font, const QString& text, int rows, QSize box);

// font itself when fits(font); otherwise the same family at the largest
// smaller size, in quarter points, that fits, or the smallest tried.
QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

// font itself when each of the texts fits box in it on rows lines; otherwise
// the same family at the largest smaller size, in quarter points, at which
// each of them fits.
QFont LargestFittingFont(const QFont& font, const QStringList& texts, QSize box, int rows = 1);

}  // namespace seawrangler
