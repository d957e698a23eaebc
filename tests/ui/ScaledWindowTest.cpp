// The window on a scaled display (run with QT_SCALE_FACTOR set, to 1.25, 1.5
// or 2): each device pixel of a board shows exactly one board pixel, unblended,
// and a pointer on that device pixel lands on that same board pixel, so a
// click is always taken by the square the player sees under the pointer.
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <cmath>

#include "WindowTest.h"
#include "render/BoardGeometry.h"
#include "ui/PointerFeedback.h"

namespace seawrangler::test {
namespace {

qreal RequestedScale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

// The board pixel a device pixel shows, from the board's first device pixel:
// the one its top-left corner lies on.
int ShownPixel(qreal device, qreal scale) { return static_cast<int>(std::floor(device / scale)); }

class ScaledWindowTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_GT(RequestedScale(), 1) << "run with QT_SCALE_FACTOR above 1";
        Open();
        scale_ = Window().devicePixelRatioF();
        ASSERT_EQ(scale_, RequestedScale()) << "the scale factor reached the window rounded";
    }

    // The caption a pointer on device pixel (x, y) of the computer's board leads to.
    QString CaptionAtDevicePixel(int x, int y) {
        PictureBox* board = Window().picComputer();
        const QPointF position(x / scale_, y / scale_);  // as the platform reports it
        QMouseEvent move(QEvent::MouseMove, position, board->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        return Window().lblPositionC()->text();
    }

    // The caption the board pixel (x, y) belongs to.
    static QString CaptionOfPixel(int x, int y) {
        return OverGrid(x, y) ? PositionCaption(PixelToSquare(x, y)) : kBarePositionCaption;
    }

    qreal scale_ = 1;
};

// The whole window is grabbed, so the boards lie at fractional device
// positions, as on the screen (373 x 1.25 = 466.25).
TEST_F(ScaledWindowTest, EachDevicePixelShowsOneBoardPixelUnblended) {
    ClickSquare(Window().picUser(), {5, 5});  // arrows and a piece: fine detail
    const QImage shown = Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (PictureBox* box : {Window().picUser(), Window().picComputer()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage board = box == Window().picUser() ? UserPicture().Image() : ComputerPicture().Image();
        const QPointF start = QPointF(box->mapTo(&Window(), QPoint(0, 0))) * scale_;
        const QPoint first(static_cast<int>(std::ceil(start.x())), static_cast<int>(std::ceil(start.y())));
        // Qt paints a control on the device pixels within its edges rounded
        // to whole device pixels, so a picture ending at 391.25 loses pixel 391.
        const QPoint beyond(std::lround(start.x() + board.width() * scale_),
                            std::lround(start.y() + board.height() * scale_));
        int wrong = 0;
        QPoint firstWrong;
        for (int y = first.y(); y < beyond.y(); ++y) {
            for (int x = first.x(); x < beyond.x(); ++x) {
                const QPoint pixel(ShownPixel(x - start.x(), scale_), ShownPixel(y - start.y(), scale_));
                if (shown.pixel(x, y) == board.pixel(pixel)) continue;
                if (wrong++ == 0) firstWrong = {x, y};
            }
        }
        EXPECT_EQ(wrong, 0) << "first at device pixel " << firstWrong.x() << ',' << firstWrong.y();
    }
}

// Every device pixel on a row and a column through the squares, so the edges
// of every square and of the board are crossed.
TEST_F(ScaledWindowTest, APointerLandsOnTheBoardPixelShownUnderIt) {
    const int across = static_cast<int>(kBoardPixels * scale_);
    const int middle = static_cast<int>(SquareCentre({5, 5}).y() * scale_);
    for (int d = 0; d < across; ++d) {
        const int pixel = ShownPixel(d, scale_);
        const int middlePixel = ShownPixel(middle, scale_);
        EXPECT_EQ(CaptionAtDevicePixel(d, middle), CaptionOfPixel(pixel, middlePixel))
            << "across, at device pixel " << d;
        EXPECT_EQ(CaptionAtDevicePixel(middle, d), CaptionOfPixel(middlePixel, pixel))
            << "down, at device pixel " << d;
    }
    // And through the platform, on whole logical pixels.
    MoveTo(Window().picComputer(), {50, 50});
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie: B2");
}

TEST_F(ScaledWindowTest, TheWindowKeepsItsSizeAndEveryTextFits) {
    EXPECT_EQ(Window().Form()->size(), QSize(698, 389));
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_EQ(Window().size(), Window().maximumSize());
    EXPECT_EQ(Window().size().height(), Window().Form()->height() + Window().menuBar()->height());
    ExpectEveryTextFits(Window());
}

}  // namespace
}  // namespace seawrangler::test
