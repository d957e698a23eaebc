// Choosing the window's fonts and fitting its texts.
#include "ui/WindowFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

namespace seawrangler {
namespace {

const QString kPreferredNoticeFamily = QStringLiteral("Liberation Sans");
constexpr qreal kNoticePointSize = 9.75;
constexpr qreal kSizeStep = 0.25;      // points
constexpr qreal kSmallestSize = 1.0;  // points; below this nothing is readable anyway

}  // namespace

QFont NoticeFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The desktop may name its font by an alias; QFontInfo gives the family
    // that stands behind it.
    const bool preferredInstalled = QFontDatabase::families().contains(kPreferredNoticeFamily);
    font.setFamilies({preferredInstalled ? kPreferredNoticeFamily : QFontInfo(font).family()});
    font.setPointSizeF(kNoticePointSize);
    font.setBold(true);
    return font;
}

bool TextFits(const QFont& font, const QString& text, int rows, QSize box) {
    const QFontMetricsF metrics(font);
    const qreal height = (rows - 1) * metrics.lineSpacing() + metrics.height();
    return height <= box.height() && metrics.horizontalAdvance(text) <= box.width();
}

QFont LargestFittingFont(const QFont& font, const QStringList& texts, QSize box, int rows) {
    const auto allFit = [&](const QFont& candidate) {
        return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return TextFits(candidate, text, rows, box);
        });
    };
    if (allFit(font)) return font;
    QFont smaller = font;
    // A font given in pixels is stepped in points from the size it shows at.
    for (qreal size = QFontInfo(font).pointSizeF() - kSizeStep; size >= kSmallestSize;
         size -= kSizeStep) {
        smaller.setPointSizeF(size);
        if (allFit(smaller)) return smaller;
    }
    return smaller;
}

}  // namespace seawrangler
