// The window on a display scaled by two (run with QT_SCALE_FACTOR=2): every
// board pixel becomes a crisp 2 x 2 block, and pointer positions map back to
// exactly the board pixel they lie on.
#include <QApplication>
#include <QMouseEvent>

#include "WindowTest.h"

namespace seawrangler::test {
namespace {

constexpr int kScale = 2;

class ScaledWindowTest : public WindowTest {
protected:
    void SetUp() override {
        Open();
        ASSERT_EQ(Window().devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
    }
};

TEST_F(ScaledWindowTest, EachBoardPixelIsShownAsAnUnblurredBlock) {
    ClickSquare(Window().picUser(), {5, 5});  // arrows and a piece: fine detail
    const QImage shown = Window().picUser()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const QImage& board = UserPicture().Image();
    ASSERT_EQ(shown.size(), board.size() * kScale);
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != board.pixel(x / kScale, y / kScale)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScaledWindowTest, PointerPositionsMapBackToBoardPixels) {
    struct Case {
        QPointF position;  // logical, as the platform reports it
        const char* caption;
    };
    const Case cases[] = {
        {{24.5, 100}, "Huidige Positie:"},      {{25, 25}, "Huidige Positie: A1"},
        {{49.5, 49.5}, "Huidige Positie: A1"},  {{50, 49.5}, "Huidige Positie: B1"},
        {{274.5, 274.5}, "Huidige Positie: J10"}, {{100, 24.5}, "Huidige Positie:"},
    };
    PictureBox* board = Window().picComputer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QMouseEvent move(QEvent::MouseMove, c.position, board->mapToGlobal(c.position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        EXPECT_EQ(Window().lblPositionC()->text(), c.caption);
    }
    // And through the platform, on whole logical pixels.
    MoveTo(board, {50, 50});
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie: B2");
}

}  // namespace
}  // namespace seawrangler::test
