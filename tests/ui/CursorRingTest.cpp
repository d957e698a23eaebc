// The keyboard cursor's ring can be seen on every kind of square, in a light
// colour scheme and in a dark one: each pixel of it stands out from what it
// covers by a contrast of 3:1 at least.
#include <QApplication>
#include <QPalette>
#include <cstdio>
#include <iomanip>
#include <span>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "render/BoardGeometry.h"
#include "ui/CursorRing.h"

namespace seawrangler::test {
namespace {

// Contrast ratios as the accessibility guidelines publish them.
TEST(ContrastRatioTest, MatchesThePublishedFigures) {
    const struct {
        QRgb a, b;
        double ratio;
    } cases[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
        {qRgb(119, 119, 119), qRgb(255, 255, 255), 4.48},
        {qRgb(26, 80, 180), qRgb(26, 80, 180), 1.0},
        {qRgb(255, 0, 0), qRgb(255, 255, 255), 4.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005) << std::hex << c.a << " on " << c.b;
    }
}

// The two greys lie either side of the luminance where black and white
// stand out equally, well below the middle of the channel's range, where a
// choice by lightness alone would put it.
TEST(ContrastRatioTest, TheRingTakesBlackOrWhiteWhicheverStandsOutMore) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const struct {
        QRgb under, ring;
    } cases[] = {
        {white, black},
        {black, white},
        {qRgb(26, 80, 180), white},    // the water tile's deep edge
        {qRgb(188, 222, 250), black},  // and its light one
        {qRgb(117, 117, 117), white},
        {qRgb(118, 118, 118), black},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StarkestAgainst(c.under), c.ring) << std::hex << c.under;
        EXPECT_GE(ContrastRatio(StarkestAgainst(c.under), c.under), 4.58);
    }
}

// The roles the boards and their tiles take their colours from.
struct Scheme {
    const char* name;
    QColor window, windowText, base, text, midlight, mid, dark, highlight;

    QPalette Palette() const {
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, windowText);
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Midlight, midlight);
        palette.setColor(QPalette::Mid, mid);
        palette.setColor(QPalette::Dark, dark);
        palette.setColor(QPalette::Highlight, highlight);
        return palette;
    }
};
const Scheme kSchemes[] = {
    {"light", QColor(239, 239, 239), QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0),
     QColor(202, 202, 202), QColor(184, 184, 184), QColor(160, 160, 160), QColor(48, 140, 198)},
    {"dark", QColor(45, 45, 45), QColor(240, 240, 240), QColor(30, 30, 30), QColor(230, 230, 230),
     QColor(80, 80, 80), QColor(100, 100, 100), QColor(20, 20, 20), QColor(42, 130, 218)},
};

// The ring is two pixels wide: the grid line round the square and the
// square's outermost pixels.
constexpr int kRingWidth = 2;
// The least contrast at which a ring that wide can be made out at a glance.
constexpr double kLeastContrast = 3.0;

std::vector<QPoint> RingPixels(Coord square) {
    const QPoint topLeft = SquareTopLeft(square) - QPoint(1, 1);
    const int size = kTile + 2;
    std::vector<QPoint> ring;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edge = x < kRingWidth || y < kRingWidth || x >= size - kRingWidth ||
                              y >= size - kRingWidth;
            if (edge) ring.push_back(topLeft + QPoint(x, y));
        }
    }
    return ring;
}

std::string Hex(QRgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xffffff);
    return text;
}

struct RingCase {
    const char* shows;
    bool onUsersBoard;
    Coord square;
};

class CursorRingTest : public WindowTest {
public:  // the cases below drive it from tables of functions
    void SetUp() override { saved_ = QApplication::palette(); }
    void TearDown() override { QApplication::setPalette(saved_); }

    // Shift+Tab round to board.
    void FocusOn(BoardBox* board) {
        for (int tab = 0; tab < 3 && QApplication::focusWidget() != board; ++tab) {
            PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        ASSERT_EQ(QApplication::focusWidget(), board);
    }

    // Every pixel of the ring round the cursor's square against the pixel of
    // the picture it covers.
    void ExpectRingStandsOut(BoardBox* board, Coord square) {
        ASSERT_EQ(board->CursorSquare(), square);
        const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage under = board->ShownPicture().Image().convertToFormat(QImage::Format_RGB32);
        int faint = 0;
        for (const QPoint p : RingPixels(square)) {
            const double contrast = ContrastRatio(shown.pixel(p), under.pixel(p));
            if (contrast >= kLeastContrast) continue;
            if (++faint > 3) continue;  // a few are enough to say why
            ADD_FAILURE() << "at (" << p.x() << ", " << p.y() << ") the ring shows "
                          << Hex(shown.pixel(p)) << " over " << Hex(under.pixel(p))
                          << ", a contrast of " << std::setprecision(3) << contrast << ":1";
        }
        EXPECT_EQ(faint, 0) << "ring pixels below 3:1";
    }

    // Each case's ring, the cursor taken there by keys.
    void ExpectEveryRingStandsOut(std::span<const RingCase> cases, const Scheme& scheme) {
        for (const RingCase& c : cases) {
            SCOPED_TRACE(std::string(scheme.name) + " scheme, " + c.shows);
            BoardBox* board = c.onUsersBoard ? Window().picUser() : Window().picComputer();
            FocusOn(board);
            CursorTo(c.square);
            ExpectRingStandsOut(board, c.square);
        }
    }

    QPalette saved_;
};

TEST_F(CursorRingTest, StandsOutOnEverySquareLaidOutForTheFleet) {
    const RingCase cases[] = {
        {"water", true, {3, 8}},
        {"the arrow to the right", true, {7, 5}},
        {"the arrow upwards", true, {6, 4}},
        {"the anchor's piece", true, {6, 5}},
        {"the label band's edge", true, {1, 10}},
    };
    for (const Scheme& scheme : kSchemes) {
        QApplication::setPalette(scheme.Palette());
        Open();
        EnterAt({6, 5});
        ASSERT_TRUE(Placement().AnchorChosen());
        ExpectEveryRingStandsOut(cases, scheme);
    }
}

TEST_F(CursorRingTest, StandsOutOnEverySquareOfTheBattle) {
    const RingCase cases[] = {
        {"not fired at, under the crosshair", false, {5, 6}},
        {"a miss", false, {1, 1}},
        {"a hit", false, {2, 2}},
        {"a sunk ship", false, {10, 10}},
        {"your ship", true, {1, 3}},
        {"your ship hit", true, {1, 1}},
        {"the computer's miss", true, {10, 1}},
    };
    for (const Scheme& scheme : kSchemes) {
        QApplication::setPalette(scheme.Palette());
        Open();
        LayTestFleet();
        // A miss, a hit, and the 2-long ship sunk; the computer answers with
        // three misses and a hit on the 5-long ship.
        random_.PushSquare({10, 1}).PushSquare({10, 2}).PushSquare({10, 3}).PushSquare({1, 1});
        for (const Coord shot : {Coord{1, 1}, Coord{2, 2}, Coord{10, 9}, Coord{10, 10}}) {
            ClickSquare(Window().picComputer(), shot);
        }
        ASSERT_EQ(State().computerShipsSunk, 1);
        ASSERT_EQ(State().computerShots.Kind({1, 1}), kindHit);
        ExpectEveryRingStandsOut(cases, scheme);
    }
}

}  // namespace
}  // namespace seawrangler::test
