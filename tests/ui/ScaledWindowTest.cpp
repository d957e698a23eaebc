// The window on a scaled display (run with QT_SCALE_FACTOR set, to 1.25, 1.5,
// 2 or 3): the grid lines of a board are equally thick and its squares differ
// by a device pixel at most; each device pixel of a board shows the board as
// it is drawn at the device pixels of its place, and a pointer on a device
// pixel lands on the board pixel laid out there, so a click is always taken
// by the square the player sees under the pointer.
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "SameImage.h"
#include "WindowTest.h"
#include "render/BoardGeometry.h"
#include "render/DevicePixelAxis.h"
#include "ui/CursorRing.h"
#include "ui/PointerFeedback.h"

namespace seawrangler::test {
namespace {

qreal RequestedScale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

// A board's exact place in the window's device pixels.
QPointF DeviceStart(const PictureBox& box, qreal scale) {
    return QPointF(box.mapTo(box.window(), QPoint(0, 0))) * scale;
}

// The grid lines a line of the screen crosses, as runs of the lines' colour,
// and the squares between them.
struct Crossing {
    std::vector<int> lines;
    std::vector<int> between;
};

Crossing CrossLines(const std::vector<QRgb>& pixels, QRgb lineColour) {
    Crossing crossing;
    int sinceLine = -1;  // none crossed yet
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != lineColour) {
            if (sinceLine >= 0) ++sinceLine;
            continue;
        }
        if (i > 0 && pixels[i - 1] == lineColour) {
            ++crossing.lines.back();
            continue;
        }
        if (sinceLine > 0) crossing.between.push_back(sinceLine);
        crossing.lines.push_back(1);
        sinceLine = 0;
    }
    return crossing;
}

class ScaledWindowTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_GT(RequestedScale(), 1) << "run with QT_SCALE_FACTOR above 1";
        Open();
        scale_ = Window().devicePixelRatioF();
        ASSERT_EQ(scale_, RequestedScale()) << "the scale factor reached the window rounded";
    }

    // The caption a pointer on device pixel (x, y) of the computer's board
    // leads to. The move reaches the window as the platform reports it, in
    // logical pixels with their fraction, and Qt hands it on to the board.
    QString CaptionAtDevicePixel(int x, int y) {
        PictureBox* board = Window().picComputer();
        const QPointF position(x / scale_, y / scale_);
        const QPointF inWindow = QPointF(board->mapTo(&Window(), QPoint(0, 0))) + position;
        QMouseEvent move(QEvent::MouseMove, inWindow, inWindow, board->mapToGlobal(position),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Window().windowHandle(), &move);
        return Window().lblPositionC()->text();
    }

    // The caption the board pixel (x, y) belongs to.
    static QString CaptionOfPixel(int x, int y) {
        return OverGrid(x, y) ? PositionCaption(PixelToSquare(x, y)) : kBarePositionCaption;
    }

    qreal scale_ = 1;
};

// A row and a column of the screen from the middle of square A5, and of E1,
// to beyond the board cross ten lines, the frame's the last, and nine squares
// between them. The water has no pixel of the lines' colour.
TEST_F(ScaledWindowTest, GridLinesAreEquallyThickAndSquaresAlmostEqual) {
    const QImage shown = Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int line = std::max(1, static_cast<int>(std::floor(scale_)));
    for (PictureBox* box : {Window().picUser(), Window().picComputer()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QRgb lineColour = box->ShownPicture().Image().pixel(kBoardLastPixel, kBoardLastPixel);
        const QPointF start = DeviceStart(*box, scale_);
        const int first = std::lround((kSquarePitch + kTile / 2) * scale_);
        const int middle = std::lround(SquareCentre({5, 5}).y() * scale_);
        const int beyond = std::lround((kBoardPixels + 1) * scale_);
        std::vector<QRgb> row;
        std::vector<QRgb> column;
        for (int d = first; d < beyond; ++d) {
            row.push_back(shown.pixel(QPointF(start + QPointF(d, middle)).toPoint()));
            column.push_back(shown.pixel(QPointF(start + QPointF(middle, d)).toPoint()));
        }
        for (const auto& through : {row, column}) {
            const Crossing crossing = CrossLines(through, lineColour);
            EXPECT_EQ(crossing.lines, std::vector<int>(kBoardSize, line));
            ASSERT_EQ(crossing.between.size(), kBoardSize - 1u);
            const auto [smallest, largest] =
                std::minmax_element(crossing.between.begin(), crossing.between.end());
            EXPECT_LE(*largest - *smallest, 1);
        }
    }
}

// The whole window is grabbed, so the boards lie at fractional device
// positions, as on the screen (373 x 1.25 = 466.25): each device pixel shows
// the board drawn at the device pixels of its place, the keyboard's cursor too.
TEST_F(ScaledWindowTest, EachDevicePixelShowsTheBoardDrawnForIt) {
    ClickSquare(Window().picUser(), {5, 5});  // arrows and a piece: fine detail
    PressKey(Qt::Key_Right);                  // the user's cursor to F5, shown
    ASSERT_TRUE(Window().picUser()->CursorShown());
    for (BoardBox* box : {Window().picUser(), Window().picComputer()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage shown = ShownPicturePixels(*box);
        QImage drawn = PictureAsShown(*box, box->ShownPicture());
        if (box->CursorShown()) {
            EXPECT_NE(shown, drawn) << "the cursor's ring is shown over the picture";
            const QPointF start = DeviceStart(*box, scale_);
            const DevicePixelAxis across(kBoardPixels, start.x(), scale_);
            const DevicePixelAxis down(kBoardPixels, start.y(), scale_);
            drawn = WithCursorRing(drawn, box->CursorSquare(), across, down);
        }
        EXPECT_TRUE(SameImage(shown, drawn));
    }
}

// Every device pixel on a row and a column through the squares, so the edges
// of every square and of the board are crossed.
TEST_F(ScaledWindowTest, APointerLandsOnTheBoardPixelShownUnderIt) {
    const QPointF start = DeviceStart(*Window().picComputer(), scale_);
    const DevicePixelAxis acrossAxis(kBoardPixels, start.x(), scale_);
    const DevicePixelAxis downAxis(kBoardPixels, start.y(), scale_);
    // Qt gives a move to the widget under its position rounded to a whole
    // logical pixel, so the last device pixels of the frame's far lines,
    // beyond the board's last pixel but for a fraction, go to the widget
    // beside it.
    const int across = static_cast<int>(std::ceil((kBoardPixels - 0.5) * scale_));
    const int middle = static_cast<int>(SquareCentre({5, 5}).y() * scale_);
    // A device pixel counted from the board's exact place, which is where
    // CaptionAtDevicePixel counts from, as the window counts its own.
    const QPoint windowPixel(static_cast<int>(std::floor(start.x())),
                             static_cast<int>(std::floor(start.y())));
    const auto pixelAcross = [&](int d) { return acrossAxis.PixelAt(windowPixel.x() + d); };
    const auto pixelDown = [&](int d) { return downAxis.PixelAt(windowPixel.y() + d); };
    for (int d = 0; d < across; ++d) {
        EXPECT_EQ(CaptionAtDevicePixel(d, middle), CaptionOfPixel(pixelAcross(d), pixelDown(middle)))
            << "across, at device pixel " << d;
        EXPECT_EQ(CaptionAtDevicePixel(middle, d), CaptionOfPixel(pixelAcross(middle), pixelDown(d)))
            << "down, at device pixel " << d;
    }
    // And through the platform.
    MoveTo(Window().picComputer(), SquareCentre({2, 2}));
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
