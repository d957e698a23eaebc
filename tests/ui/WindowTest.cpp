// Opening scripted windows, driving them, and the pictures to compare with.
#include "WindowTest.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "TestTime.h"
#include "core/MessageLines.h"
#include "core/ShipGeometry.h"
#include "render/BoardGeometry.h"
#include "render/DevicePixelAxis.h"

namespace seawrangler::test {

namespace {

// Drives a Main window with simulated Qt input and makes the pixel images that tests compare its
// boards with. OpenOn has to succeed before anything else runs, since the input helpers use
// window_ unchecked. Pointer input is mapped into window coordinates and sent to the window's
// handle, while keys go to the control with focus; clicks on squares, ships and the whole fleet
// are built from these. The window reports back through callbacks into sounds_ and pauses_. For
// comparisons, the grabbed screen and the expected picture are both cropped by OnDevice, so their
// extents agree.
constexpr int kEventLoopTimeout = ScaledMilliseconds(5000);

}  // namespace

// Each digit is the length of the ship on that square. The rows have to match kTestFleet, whose
// anchors stand in column 1 of rows 1, 3, 5, 7 and 9.
const BoardRows kTestFleetRows = {
    "55555.....", "..........", "4444......", "..........", "333.......",
    "..........", "333.......", "..........", "22........", "..........",
};

WindowTest::~WindowTest() { LetGoOfHeldButton(); }

// The computer's fleet is queued before the draw for the first shot, and both before the window
// exists, because its constructor is handed the source.
void WindowTest::Open(const ScriptedFleet& fleet, float firstShot) {
    fleet.PushDraws(random_);
    random_.Push(firstShot);
    OpenOn(random_);
}

// May be called again to replace the window. A held button is released on the old window first, as
// the new one never saw the press. sounds_ and pauses_ are not reset, so they add up over all
// windows of a test.
void WindowTest::OpenOn(RandomSource& random) {
    LetGoOfHeldButton();
    // The callbacks write to this fixture. window_ is declared after sounds_, pauses_ and
    // duringPause_, so it is destroyed before them.
    window_ = std::make_unique<Main>(
        random, [this](int id, const QString& type) { sounds_.push_back(QString::number(id) + u' ' + type); },
        [this](int) {
            // Counted before the hook runs, so the hook sees 1 in the first pause. The length
            // asked for is ignored.
            ++pauses_;
            if (duringPause_) duringPause_();
        });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), kWindowTimeout));
}

void WindowTest::MoveTo(QWidget* widget, QPoint position) {
    QTest::mouseMove(window_->windowHandle(), widget->mapTo(window_.get(), position));
}

// held_ remembers one button, the last pressed, and a release clears it whichever button it names.
// A test that holds several keeps its own record, as WindowStorm does in heldButtons_.
void WindowTest::Press(QWidget* widget, QPoint position, Qt::MouseButton button) {
    held_ = button;
    QTest::mousePress(window_->windowHandle(), button, {}, widget->mapTo(window_.get(), position));
}

void WindowTest::Release(QWidget* widget, QPoint position, Qt::MouseButton button) {
    held_.reset();
    QTest::mouseRelease(window_->windowHandle(), button, {},
                        widget->mapTo(window_.get(), position));
}

void WindowTest::LetGoOfHeldButton() {
    // Does nothing before the first window or with no button down. Release clears held_, so the
    // destructor may call this again after OpenOn has.
    if (held_ && window_) Release(window_->Form(), {1, 1}, *held_);
}

void WindowTest::ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button) {
    MoveTo(widget, position);
    Press(widget, position, button);
    Release(widget, position, button);
}

void WindowTest::MoveToSquare(QWidget* board, Coord square) { MoveTo(board, SquareCentre(square)); }

void WindowTest::ClickSquare(QWidget* board, Coord square) { ClickAt(board, SquareCentre(square)); }

// The first click sets the anchor and the second, on the next square along the heading, the
// direction: A1 then B1 for the first test ship. No length is passed, so the order of the calls
// decides which ship is laid.
void WindowTest::LayShip(const LaidShip& ship) {
    ClickSquare(window_->picUser(), ship.anchor);
    ClickSquare(window_->picUser(), StepCoord(ship.anchor, ship.heading));
}

void WindowTest::LayTestFleet() {
    for (const LaidShip& ship : kTestFleet) LayShip(ship);
}

void WindowTest::ChooseFromMenu(Qt::Key accessKey) {
    QTest::keyClick(window_.get(), Qt::Key_G, Qt::AltModifier);
    QMenu* menu = window_->findChild<QMenu*>("mnuGame");
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, accessKey);
    // A desktop gives the window its focus back once the menu has closed;
    // the offscreen platform leaves it with the menu.
    if (window_->isVisible()) {
        // Skipped when the chosen item closed the window, as Quit does; a hidden window would not
        // become active and the wait would run to its timeout.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kWindowTimeout));
    }
}

void WindowTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!QApplication::focusWidget()) {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kWindowTimeout));
    }
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Starting from the corner makes the key counts independent of where the cursor was: C4 takes
// three Downs and two Rights.
void WindowTest::CursorTo(Coord square) {
    PressKey(Qt::Key_PageUp);
    PressKey(Qt::Key_Home);
    for (int y = 1; y < square.y; ++y) PressKey(Qt::Key_Down);
    for (int x = 1; x < square.x; ++x) PressKey(Qt::Key_Right);
}

void WindowTest::EnterAt(Coord square) {
    CursorTo(square);
    PressKey(Qt::Key_Return);
}

void WindowTest::LayTestFleetByKeys() {
    for (const LaidShip& ship : kTestFleet) {
        EnterAt(ship.anchor);
        EnterAt(StepCoord(ship.anchor, ship.heading));
    }
}

int RunEventLoop(const std::function<void()>& action) {
    // A local timer object, so it is gone when the function returns and cannot end a later event
    // loop.
    QTimer neverQuit;
    neverQuit.setSingleShot(true);
    QObject::connect(&neverQuit, &QTimer::timeout, [] { QApplication::exit(1); });
    neverQuit.start(kEventLoopTimeout);
    // With no delay, the action still waits until exec is running, so a quit inside it ends this
    // loop.
    QTimer::singleShot(0, action);
    return QApplication::exec();
}

QPoint SquareCentre(Coord square) { return SquareTopLeft(square) + QPoint(kTile / 2, kTile / 2); }

namespace {

// Where an area's picture lies among the window's device pixels.
struct AreaOnDevice {
    DevicePixelAxis across;
    DevicePixelAxis down;
    // Qt paints a control on the device pixels within its edges rounded to
    // whole device pixels, so a picture ending at 391.25 loses pixel 391;
    // and a picture larger than the area is cut off by its frame.
    QRect painted;
};

QPoint NearestDevicePixel(QPoint logical, qreal scale) {
    return {static_cast<int>(std::lround(logical.x() * scale)),
            static_cast<int>(std::lround(logical.y() * scale))};
}

// Measures from the window's corner, because the grab covers the whole window. The start stays
// fractional for the axes, which need to know where between device pixels the picture begins.
AreaOnDevice OnDevice(const PictureBox& box, const Picture& picture) {
    const qreal scale = box.devicePixelRatioF();
    const QPoint contents = box.mapTo(box.window(), box.contentsRect().topLeft());
    const QPointF start = QPointF(contents) * scale;
    AreaOnDevice area{DevicePixelAxis(picture.Width(), start.x(), scale),
                      DevicePixelAxis(picture.Height(), start.y(), scale), QRect()};
    const QPoint first(area.across.FirstDevicePixel(0), area.down.FirstDevicePixel(0));
    const QSize shown = picture.Image().size().boundedTo(box.contentsRect().size());
    const QPoint beyond =
        NearestDevicePixel(contents + QPoint(shown.width(), shown.height()), scale);
    // beyond is the first pixel past the picture, while a QRect made of two points includes both.
    // At scale 1.25 an edge at 313 lies at 391.25 and rounds to 391, so 390 is the last pixel
    // painted.
    area.painted = QRect(first, beyond - QPoint(1, 1));
    return area;
}

}  // namespace

QImage ShownPicturePixels(const PictureBox& box) {
    const QImage screen = box.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return screen.copy(OnDevice(box, box.ShownPicture()).painted);
}

QImage PictureAsShown(const PictureBox& box, const Picture& picture) {
    const AreaOnDevice area = OnDevice(box, picture);
    const QImage image = box.devicePixelRatioF() == 1 ? picture.Image()
                                                      : picture.OnDevice(area.across, area.down);
    // Cropped from the picture's own corner, not the window's, to the size that ShownPicturePixels
    // cuts from the grab.
    return image.convertToFormat(QImage::Format_RGB32)
        .copy(QRect(QPoint(0, 0), area.painted.size()));
}

Picture Detached(const Picture& picture) {
    Picture copy = picture;
    copy.SetRefreshHook(nullptr);
    return copy;
}

int ShotsFired(const Board& shots) {
    int fired = 0;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) fired += shots.Kind({x, y}) != kindUnknown ? 1 : 0;
    }
    return fired;
}

// Row by row in place: the storm compares every square after each event.
bool SameSquareImage(const Picture& a, const Picture& b, Coord square) {
    const QPoint topLeft = SquareTopLeft(square);
    // Both pictures must have the same pixel depth, in whole bytes, since the offsets taken from a
    // are used on b too. At 32 bits a pixel takes 4 bytes.
    const int pixelBytes = a.Image().depth() / 8;
    const int rowStart = topLeft.x() * pixelBytes;
    const int rowBytes = kTile * pixelBytes;
    for (int y = topLeft.y(); y < topLeft.y() + kTile; ++y) {
        const uchar* row = a.Image().constScanLine(y) + rowStart;
        if (!std::equal(row, row + rowBytes, b.Image().constScanLine(y) + rowStart)) return false;
    }
    return true;
}

bool ShowsTile(const Picture& picture, Coord square, const Picture& tile) {
    return picture.Image().copy(QRect(SquareTopLeft(square), QSize(kTile, kTile))) ==
           tile.Image().copy(0, 0, kTile, kTile);
}

// Column 3 of row 10 is written as C10. An empty result means that every square agrees; pixels
// outside the squares are not compared.
std::string DifferingSquares(const Picture& a, const Picture& b) {
    std::string squares;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (SameSquareImage(a, b, {x, y})) continue;
            if (!squares.empty()) squares += ' ';
            squares += static_cast<char>('A' + x - 1) + std::to_string(y);
        }
    }
    return squares;
}

void DrawFramePixels(Picture& picture, Coord square) {
    const QPoint topLeft = SquareTopLeft(square);
    const QRgb black = qRgb(0, 0, 0);
    for (int i = 0; i < kTile; ++i) {
        picture.SetPixel(topLeft.x() + i, topLeft.y(), black);
        picture.SetPixel(topLeft.x() + i, topLeft.y() + kTile - 1, black);
        picture.SetPixel(topLeft.x(), topLeft.y() + i, black);
        picture.SetPixel(topLeft.x() + kTile - 1, topLeft.y() + i, black);
    }
}

namespace {

// Measures one line, with fractional widths, so text 100.25 wide does not fit a box of 100. The
// height is the font's line height, whatever letters the text has.
bool Fits(const QFont& font, const QString& text, QSize box) {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height();
}

}  // namespace

void ExpectEveryTextFits(Main& window) {
    // These captions change with the square and letters differ in width, so each square's text is
    // measured.
    for (Label* label : {window.lblPositionU(), window.lblPositionC()}) {
        for (int x = 1; x <= kBoardSize; ++x) {
            for (int y = 1; y <= kBoardSize; ++y) {
                const QString caption = QString("Huidige Positie: %1%2").arg(QChar('A' + x - 1)).arg(y);
                EXPECT_TRUE(Fits(label->font(), caption, label->size())) << caption.toStdString();
            }
        }
    }
    for (Label* label : {window.Label2(), window.lblVostramere(), window.Label1()}) {
        EXPECT_TRUE(Fits(label->font(), label->text(), label->size()))
            << label->text().toStdString() << " in " << label->font().toString().toStdString();
    }
    const Picture& panel = window.Display().picUserMessages();
    const QSize shown = window.picUserMessages()->contentsRect().size();
    for (const std::string_view message :
         {kGameStarted, kPlayerSankShip, kPlayerWins, kComputerSankShip, kComputerWins}) {
        // The two trailing spaces count towards the width, so a message has to leave room for
        // them.
        const QString line = QString::fromUtf8(message.data(), message.size()) + "  ";
        EXPECT_LE(panel.TextWidth(line), shown.width()) << message;
    }
    // The panel must have room for three lines of messages at once.
    EXPECT_LE(3 * panel.TextHeight(), shown.height());
}

}  // namespace seawrangler::test
