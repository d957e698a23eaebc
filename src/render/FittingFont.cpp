// Stepping a font down until its texts fit.
#include "render/FittingFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

namespace seawrangler {
namespace {

constexpr qreal kSizeStep = 0.25;      // points
constexpr qreal kSmallestSize = 1.0;  // points; below this nothing is readable anyway

}  // namespace

bool TextFits(const QFont& font, const QString& text, int rows, QSize box) {
    const QFontMetricsF metrics(font);
    const qreal height = (rows - 1) * metrics.lineSpacing() + metrics.height();
    return height <= box.height() && metrics.horizontalAdvance(text) <= box.width();
}

QFont LargestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) return font;
    QFont smaller = font;
    // A font given in pixels is stepped in points from the size it shows at.
    for (qreal size = QFontInfo(font).pointSizeF() - kSizeStep; size >= kSmallestSize;
         size -= kSizeStep) {
        smaller.setPointSizeF(size);
        if (fits(smaller)) return smaller;
    }
    return smaller;
}

QFont LargestFittingFont(const QFont& font, const QStringList& texts, QSize box, int rows) {
    return LargestFittingFont(font, [&](const QFont& candidate) {
        return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return TextFits(candidate, text, rows, box);
        });
    });
}

}  // namespace seawrangler
