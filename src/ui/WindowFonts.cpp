// Choosing the notices' font.
#include "ui/WindowFonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace seawrangler {
namespace {

const QString kPreferredNoticeFamily = QStringLiteral("Liberation Sans");
constexpr qreal kNoticePointSize = 9.75;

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

}  // namespace seawrangler
