// The colour of an unknown square in the user's scheme: the mid-light grey,
// kept apart from the label bands, the window and its work area.
#include "render/SchemeColors.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

namespace seawrangler {
namespace {

const QColor kWhite(255, 255, 255);

// How far apart two colours look in lightness, measured otherwise than the
// code under test measures it.
int LightnessApart(QColor a, QColor b) { return std::abs(a.lightness() - b.lightness()); }

TEST(SchemeColors, DefaultSchemeGivesTheMidlightGreyApartFromItsSurroundings) {
    const QPalette scheme = QGuiApplication::palette();
    const QColor unknown = UnknownSquareColor(scheme);
    EXPECT_EQ(unknown, scheme.color(QPalette::Midlight));
    for (const QPalette::ColorRole around : {QPalette::Base, QPalette::Window, QPalette::Dark}) {
        SCOPED_TRACE(around);
        EXPECT_GE(LightnessApart(unknown, scheme.color(around)), 30);
    }
}

TEST(SchemeColors, FollowsTheSchemeAndFallsBackWhenMidlightWouldNotStandOut) {
    struct SchemeCase {
        const char* name;
        QColor midlight;
        QColor mid;
        QColor expected;
    };
    // Around them: white label bands, a light grey window, a dark grey work area.
    const QColor window(239, 239, 239);
    const QColor dark(100, 100, 100);
    const SchemeCase cases[] = {
        {"a coloured midlight", QColor(12, 34, 56), QColor(150, 150, 150), QColor(12, 34, 56)},
        {"midlight as white as the bands", kWhite, QColor(170, 170, 170), QColor(170, 170, 170)},
        {"midlight nearly white", QColor(245, 250, 255), QColor(170, 170, 170),
         QColor(170, 170, 170)},
        {"midlight the window's grey", window, QColor(170, 170, 170), QColor(170, 170, 170)},
        {"midlight the work area's grey", dark, QColor(170, 170, 170), QColor(170, 170, 170)},
        {"one channel far enough apart", QColor(255, 255, 200), QColor(170, 170, 170),
         QColor(255, 255, 200)},
        {"neither stands out: the scheme's midlight", kWhite, window, kWhite},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPalette scheme;
        scheme.setColor(QPalette::Base, kWhite);
        scheme.setColor(QPalette::Window, window);
        scheme.setColor(QPalette::Dark, dark);
        scheme.setColor(QPalette::Midlight, c.midlight);
        scheme.setColor(QPalette::Mid, c.mid);
        EXPECT_EQ(UnknownSquareColor(scheme), c.expected);
    }
}

}  // namespace
}  // namespace seawrangler
