// Board pictures: the frame, the grid lines and where they start, the labels,
// the tiles by kind code, and squares that must be left as they were.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <ostream>

#include "TestHolders.h"
#include "core/Board.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/ShipSprites.h"

namespace seawrangler {
namespace {

// Both colours carry full alpha, because Pixel() results are compared with them as whole QRgb
// values.
constexpr QRgb kWindow = 0xFFFFFFFF;
constexpr QRgb kLine = 0xFF000000;
// Code 0 fills no square, so a board drawn with it shows just the frame, the grid lines and the
// labels.
constexpr int kNoTiles = 0;

// Whether a pixel lies inside one of the 100 squares.
bool InSquare(int x, int y) {
    // Works on one axis at a time: positions below kSquarePitch belong to the label band, and the
    // remainder left out is the grid line that shares the pitch with a square.
    const auto inSquares = [](int p) {
        return p >= kSquarePitch && p % kSquarePitch != kGridLineOffset;
    };
    return inSquares(x) && inSquares(y) && x < kBoardPixels && y < kBoardPixels;
}

class BoardDrawingTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so no test sees holders that another one has
    // drawn with.
    BoardDrawingTest() : holders_(test::MakeTestHolders()) {}

    static Picture BoardPicture() {
        return Picture(kBoardPixels, kBoardPixels, QColor::fromRgb(kWindow));
    }
    // A board picture whose every pixel already shows something.
    static Picture PaintedBoardPicture() {
        Picture picture = BoardPicture();
        const Picture tile(kTile, kTile, Qt::black, test::PatternImage(kTile, kTile, 9));
        // Steps of kTile rather than kSquarePitch leave no gaps between the copies, so the bands
        // and the lines are covered as well as the squares.
        for (int y = 0; y < kBoardPixels; y += kTile) {
            for (int x = 0; x < kBoardPixels; x += kTile)
                picture.BitBlt(x, y, kTile, kTile, tile, 0, 0, SRCCOPY);
        }
        return picture;
    }
    static Board FilledBoard(CellKind code) {
        Board board;
        FillBoard(board, code);
        return board;
    }

    ImageHolders holders_;
};

TEST_F(BoardDrawingTest, FrameIsAClosedBlackOutline) {
    Picture picture = BoardPicture();
    DrawEmptyBoard(picture, kNoTiles, holders_);
    // One index walks all four sides from the very first pixel, so the corners are checked from
    // two sides and a gap there fails the test.
    for (int i = 0; i < kBoardPixels; ++i) {
        EXPECT_EQ(picture.Pixel(i, 0), kLine) << "top " << i;
        EXPECT_EQ(picture.Pixel(i, kBoardLastPixel), kLine) << "bottom " << i;
        EXPECT_EQ(picture.Pixel(0, i), kLine) << "left " << i;
        EXPECT_EQ(picture.Pixel(kBoardLastPixel, i), kLine) << "right " << i;
    }
}

TEST_F(BoardDrawingTest, GridLinesReachIntoTheLabelBandsFromSevenAndEight) {
    Picture picture = BoardPicture();
    DrawEmptyBoard(picture, kNoTiles, holders_);
    for (int i = 1; i <= kBoardSize; ++i) {
        SCOPED_TRACE(i);
        const int line = kSquarePitch * i - 1;
        // The first and last pixels are left out because the frame is black there whatever the
        // grid lines do.
        for (int p = 1; p < kBoardLastPixel; ++p) {
            EXPECT_EQ(picture.Pixel(line, p), p >= 7 ? kLine : kWindow) << "vertical at y " << p;
            EXPECT_EQ(picture.Pixel(p, line), p >= 8 ? kLine : kWindow) << "horizontal at x " << p;
        }
    }
}

TEST_F(BoardDrawingTest, TileCodeFillsEverySquareOrLeavesThemAsTheyWere) {
    struct TileCase {
        const char* name;
        int tileCode;
        const Picture* tile;  // null: the squares keep what they showed
    };
    const TileCase cases[] = {
        {"water", kindWater, &holders_.picWater},
        {"unknown", kindUnknown, &holders_.picOnbekend},
        {"none", 0, nullptr},
        {"fire is not a fill", kindFire, nullptr},
        {"hit", kindHit, nullptr},
        {"ship", kindShip3, nullptr},
        {"negative", -1, nullptr},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The squares start out patterned, so one that was left alone can be told from one that
        // was cleared. This picture is kept aside as the expected result.
        const Picture before = PaintedBoardPicture();
        Picture picture = before;
        DrawEmptyBoard(picture, c.tileCode, holders_);
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                const Picture& expected = c.tile ? *c.tile : before;
                // A tile is compared from its own corner, but an untouched square must match the
                // same place in the earlier picture, since the pattern there differs from square
                // to square.
                const QPoint from = c.tile ? QPoint(0, 0) : SquareTopLeft({x, y});
                const QPoint at = SquareTopLeft({x, y});
                EXPECT_TRUE(test::BlocksEqual(picture, at.x(), at.y(), expected, from.x(), from.y(),
                                              kTile, kTile))
                    << "square " << x << ", " << y;
            }
        }
    }
}

TEST_F(BoardDrawingTest, TilesTouchNeitherGridLinesNorLabelBands) {
    // Both pictures start alike and differ in the tile code alone, so a difference outside the
    // squares can come only from a tile that reaches too far.
    Picture bare = BoardPicture();
    DrawEmptyBoard(bare, kNoTiles, holders_);
    for (const int tileCode : {int(kindWater), int(kindUnknown)}) {
        SCOPED_TRACE(tileCode);
        Picture tiled = BoardPicture();
        DrawEmptyBoard(tiled, tileCode, holders_);
        for (int y = 0; y < kBoardPixels; ++y) {
            for (int x = 0; x < kBoardPixels; ++x) {
                if (!InSquare(x, y)) {
                    EXPECT_EQ(tiled.Pixel(x, y), bare.Pixel(x, y)) << x << ", " << y;
                }
            }
        }
    }
}

// Each new game draws the board again over itself without clearing it.
TEST_F(BoardDrawingTest, DrawnEmptyTwentyTimesLooksAsDrawnOnce) {
    for (const int tileCode : {kNoTiles, int(kindWater), int(kindUnknown)}) {
        SCOPED_TRACE(tileCode);
        Picture once = NewBoardPicture();
        DrawEmptyBoard(once, tileCode, holders_);
        Picture twenty = NewBoardPicture();
        // Text with soft edges would grow darker with every pass over itself. Comparing the whole
        // picture catches that in the label bands as well as any change in the squares.
        for (int i = 0; i < 20; ++i) DrawEmptyBoard(twenty, tileCode, holders_);
        EXPECT_TRUE(test::BlocksEqual(twenty, 0, 0, once, 0, 0, kBoardPixels, kBoardPixels));
    }
}

// The scheme is read when the board is drawn, not when the holders were made.
TEST_F(BoardDrawingTest, UnknownTileFollowsThePalette) {
    // The palette belongs to the whole application, so it is put back straight after drawing,
    // before any check, and later tests see the usual colours.
    const QPalette saved = QGuiApplication::palette();
    QPalette scheme = saved;
    scheme.setColor(QPalette::Midlight, QColor(12, 34, 56));
    QGuiApplication::setPalette(scheme);
    Picture picture = BoardPicture();
    DrawEmptyBoard(picture, kindUnknown, holders_);
    QGuiApplication::setPalette(saved);

    const QRect square(SquareTopLeft({4, 7}), QSize(kTile, kTile));
    // InkBounds looks for pixels that differ from the colour given, so a null rectangle means that
    // the whole square has the new Midlight colour.
    EXPECT_TRUE(test::InkBounds(picture, square, qRgb(12, 34, 56)).isNull());
}

TEST_F(BoardDrawingTest, SetsTheSizeRefreshesOnceAndPutsThePenBack) {
    // Smaller than a board both ways, so the size checks below fail unless drawing resizes the
    // picture.
    Picture picture(100, 40, QColor::fromRgb(kWindow));
    const Pen own{QColor(200, 10, 10)};
    picture.SelectPen(own);
    DrawEmptyBoard(picture, kindWater, holders_);
    EXPECT_EQ(picture.Width(), kBoardPixels);
    EXPECT_EQ(picture.Height(), kBoardPixels);
    EXPECT_EQ(picture.RefreshCount(), 1);
    // What SelectPen returns is used to learn which pen was in place after drawing; its colour
    // differs from the black of the lines.
    EXPECT_EQ(picture.SelectPen(own).color, own.color);
}

// A small font leaves a wide margin, so that dividing it by 2.5 instead of 2
// moves the numbers up by well over a pixel.
TEST_F(BoardDrawingTest, LettersAreCentredAndNumbersStandHigher) {
    Picture picture = BoardPicture();
    QFont font = picture.Font();
    font.setPixelSize(7);
    picture.SetFont(font);
    DrawEmptyBoard(picture, kNoTiles, holders_);

    const float h = picture.TextHeight();
    // The difference comes to a tenth of the margin: with 20 pixels to spare, 20 / 2 - 20 / 2.5 =
    // 10 - 8 = 2 pixels.
    const float expectedRise = (kSquarePitch - h) / 2.0f - (kSquarePitch - h) / 2.5f;
    constexpr double kTolerance = 1.5;
    // The middle of pixels 0 to kTile - 1, which falls between two pixels when kTile is even.
    constexpr double kBandCentre = (kTile - 1) / 2.0;
    const QRect firstLetter =
        test::InkBounds(picture, QRect(kSquarePitch, 1, kTile, kTile - 1), kWindow);
    for (int i = 1; i <= kBoardSize; ++i) {
        SCOPED_TRACE(i);
        const int start = kSquarePitch * i;
        // The strips begin at 1 to leave out the black frame and end before the next grid line;
        // either would count as ink and spoil the bounds.
        const QRect letter = test::InkBounds(picture, QRect(start, 1, kTile, kTile - 1), kWindow);
        const QRect number = test::InkBounds(picture, QRect(1, start, kTile - 1, kTile), kWindow);
        ASSERT_FALSE(letter.isNull());
        ASSERT_FALSE(number.isNull());
        EXPECT_NEAR((letter.left() + letter.right()) / 2.0 - start, kBandCentre, kTolerance);
        EXPECT_NEAR((number.left() + number.right()) / 2.0, kBandCentre, kTolerance);
        EXPECT_EQ(letter.top(), firstLetter.top());
        // A letter's top is already measured from the top of its band, while a number's must first
        // lose its square's start. Tops of 12 and start + 10 give a rise of 2.
        const int rise = firstLetter.top() - (number.top() - start);
        EXPECT_NEAR(rise, expectedRise, 1.0);
        // The tolerance above could let a rise of 0 pass when about one pixel is expected, so a
        // whole pixel is asked for separately.
        EXPECT_GE(rise, 1);
    }
}

// The pixels of ink within area, and the size of the rectangle they fill.
struct Ink {
    int pixels = 0;
    QSize size;
    bool operator==(const Ink&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Ink& ink) {
    return out << ink.pixels << " pixels in " << ink.size.width() << " x " << ink.size.height();
}

Ink InkIn(const Picture& picture, const QRect& area, QRgb ink) {
    Ink found;
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Only the exact colour counts, so pixels blended with the background at a letter's
            // edge are ignored, in both pictures alike.
            if (picture.Pixel(x, y) != ink) continue;
            ++found.pixels;
            // Uniting with a null rectangle gives the other one, so the first pixel found starts
            // the bounds; with none found the size stays 0 x 0.
            bounds |= QRect(x, y, 1, 1);
        }
    }
    found.size = bounds.size();
    return found;
}

// The ink of text printed on its own, far from any edge, in picture's font.
Ink InkAlone(const Picture& picture, const QString& text, QRgb ink) {
    constexpr int kRoom = 4 * kSquarePitch;
    Picture alone(kRoom, kRoom, QColor::fromRgb(kWindow));
    // Takes the font the picture has at the time of the call, so this must run after the board is
    // drawn, when the labels' final size is known.
    alone.SetFont(picture.Font());
    alone.SetForeColor(QColor::fromRgb(ink));
    alone.CurrentX = alone.CurrentY = kSquarePitch;
    alone.Print(text);
    return InkIn(alone, QRect(0, 0, kRoom, kRoom), ink);
}

// Puts the desktop's font back however the test ends.
class DesktopFontKept {
public:
    ~DesktopFontKept() { QGuiApplication::setFont(font_); }
    const QFont& Font() const { return font_; }

private:
    // Read when the object is made, so it must be created before the test sets a font of its own.
    const QFont font_ = QGuiApplication::font();
};

// With a large desktop font each letter and number is printed smaller, so
// that it lies whole in its strip between the frame and the grid lines: it
// shows there every pixel it shows printed on its own, none cut off at the
// picture's edge or lost under a line. A small font is kept as it is.
TEST_F(BoardDrawingTest, LabelsLieWhollyInTheirStripsAtTheDesktopsFontSize) {
    constexpr QRgb kInk = 0xFFFF0000;
    const DesktopFontKept desktop;
    for (const qreal points : {18.0, 30.0, 6.0}) {
        SCOPED_TRACE(points);
        QFont font = desktop.Font();
        font.setPointSizeF(points);
        QGuiApplication::setFont(font);
        Picture picture = NewBoardPicture();
        picture.SetBackColor(QColor::fromRgb(kWindow));
        picture.Cls();
        // Red labels can be told from the black frame and lines, so a pixel lost under a line is
        // missing from the count.
        picture.SetForeColor(QColor::fromRgb(kInk));
        DrawEmptyBoard(picture, kNoTiles, holders_);

        EXPECT_EQ(picture.Font().family(), font.family());
        if (points < 10) {
            EXPECT_EQ(picture.Font(), font);
        }
        EXPECT_LE(picture.Font().pointSizeF(), points);
        for (int i = 1; i <= kBoardSize; ++i) {
            SCOPED_TRACE(i);
            const int start = kSquarePitch * i;
            const QString letter(ColumnLetter(i));
            const QString number = QString::number(i);
            EXPECT_EQ(InkIn(picture, QRect(start, 1, kTile, kTile - 1), kInk),
                      InkAlone(picture, letter, kInk))
                << letter.toStdString();
            EXPECT_EQ(InkIn(picture, QRect(1, start, kTile - 1, kTile), kInk), InkAlone(picture, number, kInk))
                << number.toStdString();
        }
    }
}

TEST_F(BoardDrawingTest, BoardOfOneCodeShowsThatTileEverywhere) {
    struct CodeCase {
        CellKind code;
        const Picture* tile;
    };
    const CodeCase cases[] = {
        {kindWater, &holders_.picWater},
        {kindFire, &holders_.picExplosie},
        {kindUnknown, &holders_.picOnbekend},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // The pattern underneath makes a square that was skipped fail the comparison. Fire counts
        // as a tile here, though it is no fill for DrawEmptyBoard.
        Picture picture = PaintedBoardPicture();
        DrawBoard(FilledBoard(c.code), picture, holders_);
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                EXPECT_TRUE(test::SquareShows(picture, {x, y}, *c.tile))
                    << "square " << x << ", " << y;
            }
        }
        // One refresh for the whole board, not one for each of its squares.
        EXPECT_EQ(picture.RefreshCount(), 1);
    }
}

TEST_F(BoardDrawingTest, HitsAndUnknownCodesLeaveTheirSquaresAsTheyWere) {
    for (const CellKind code : {kindHit, CellKind{0}, CellKind{9}, CellKind{-2}}) {
        SCOPED_TRACE(code);
        Board board = FilledBoard(kindWater);
        board(3, 8).kind = code;
        board(10, 1).kind = code;
        const Picture before = PaintedBoardPicture();
        Picture picture = before;
        DrawBoard(board, picture, holders_);
        for (const Coord square : {Coord{3, 8}, Coord{10, 1}}) {
            const QPoint at = SquareTopLeft(square);
            EXPECT_TRUE(
                test::BlocksEqual(picture, at.x(), at.y(), before, at.x(), at.y(), kTile, kTile));
        }
        // A neighbour still shows water, so leaving a square alone does not end the drawing of the
        // others.
        EXPECT_TRUE(test::SquareShows(picture, {4, 8}, holders_.picWater));
    }
}

// A ship drawn with the whole board looks exactly like one drawn square by square.
TEST_F(BoardDrawingTest, ShipSquaresAreDrawnAsShipPieces) {
    Board fleet = FilledBoard(kindWater);
    // One ship lies across and the other stands upright, with water between them, so both
    // directions are compared.
    for (int x = 2; x <= 4; ++x) fleet(x, 5).kind = kindShip3;
    for (int y = 6; y <= 9; ++y) fleet(8, y).kind = kindShip4;

    Picture whole = BoardPicture();
    DrawBoard(fleet, whole, holders_);

    Picture bySquare = BoardPicture();
    // Holders of its own keep the second drawing independent of anything the first may have left
    // in holders_.
    ImageHolders separateHolders = test::MakeTestHolders();
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (IsShip(fleet.Kind({x, y}))) {
                DrawShipSquare({x, y}, bySquare, fleet, /*grayed=*/false, separateHolders);
            } else {
                CopyTile({x, y}, bySquare, separateHolders.picWater);
            }
        }
    }
    // The second picture has no frame, lines or labels, so comparing all of it also requires that
    // DrawBoard adds none.
    EXPECT_TRUE(test::BlocksEqual(whole, 0, 0, bySquare, 0, 0, kBoardPixels, kBoardPixels));
    // The comparison above would hold even if both ways drew water for ships; the middle square of
    // the three rules that out.
    EXPECT_FALSE(test::SquareShows(whole, {3, 5}, holders_.picWater));
}

}  // namespace
}  // namespace seawrangler
