// The strokes a picture keeps to be drawn at device pixels: drawn at scale 1
// they are the picture's very image, they stay few however long a board is
// drawn on, and the device image kept as the picture is drawn on is the one
// drawn afresh from them, for a new scale too.
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "SameImage.h"
#include "TestHolders.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/Explosion.h"
#include "render/ImageHolders.h"
#include "render/MaskedSprite.h"
#include "render/ShipSprites.h"
#include "render/TurnImage.h"

namespace seawrangler {
namespace {

QImage OnDevice(const Picture& picture, double scale) {
    return picture.OnDevice(DevicePixelAxis(picture.Width(), 0, scale),
                            DevicePixelAxis(picture.Height(), 0, scale));
}

// The pointer's frame round a square, as the window draws it.
void FrameSquare(Picture& board, Coord square) {
    const QPoint at = SquareTopLeft(square);
    const int far = kTile - 1;
    board.MoveTo(at.x(), at.y());
    board.LineTo(at.x() + far, at.y());
    board.LineTo(at.x() + far, at.y() + far);
    board.LineTo(at.x(), at.y() + far);
    board.LineTo(at.x(), at.y());
}

// One game's worth of every kind of drawing on a board: the empty board,
// aiming marks that are drawn over again, misses, hits, ship pieces in
// every heading and the arrows.
void PlayOn(Picture& board, ImageHolders& holders) {
    DrawEmptyBoard(board, kindUnknown, holders);
    Explosion explosion(holders, [](int, const QString&) {}, [](int) {});
    for (int x = 1; x <= kBoardSize; ++x) {
        const Coord square{x, x};
        DrawMaskedSprite(board, SquareTopLeft(square), holders.picDoel, QPoint(0, 0));
        FrameSquare(board, square);
        if (x % 2 == 0) {
            CopyTile(square, board, holders.picWater);
        } else {
            explosion.ShowExplosion(square, board);
        }
    }
    DrawEmptyBoard(board, kindWater, holders);
    int column = 1;
    for (Direction heading : kAllDirections) {
        for (ShipPiece piece : {pieceBow, pieceMidAft, pieceMidFore, pieceStern}) {
            DrawShipPiece(board, {column, 3}, heading, piece, heading == Direction::Down, holders);
            ++column;
            if (column > kBoardSize) column = 1;
        }
        CopyTile({static_cast<int>(heading), 6}, board, holders.Arrow(heading));
    }
    CopyTile({5, 8}, board, holders.picExplosie);
}

struct HoldersCase {
    const char* name;
    std::function<ImageHolders()> make;
};

// The built-in art, and sheets with no art behind them, whose pixels are
// copied and turned as they are.
const HoldersCase kHolders[] = {{"built-in art", LoadImageHolders},
                                {"sheets of pixels", test::MakeTestHolders}};

TEST(PictureStrokes, DrawnAtScaleOneTheyAreThePicture) {
    for (const HoldersCase& c : kHolders) {
        SCOPED_TRACE(c.name);
        ImageHolders holders = c.make();
        Picture board = NewBoardPicture();
        PlayOn(board, holders);
        EXPECT_TRUE(test::SameImage(OnDevice(board, 1), board.Image()));
    }
}

TEST(PictureStrokes, PixelsSetDirectlyStayUnderWhatIsDrawnLater) {
    ImageHolders holders = LoadImageHolders();
    Picture board = NewBoardPicture();
    DrawEmptyBoard(board, kindWater, holders);
    for (int i = 0; i < kBoardPixels; ++i) board.SetPixel(i, i, qRgb(255, 0, 0));
    CopyTile({4, 4}, board, holders.picExplosie);
    EXPECT_TRUE(test::SameImage(OnDevice(board, 1), board.Image()));
}

// Water copied into a scratch tile and turned once, and a ship piece painted
// on it and turned once more: the water's pixels turned, the piece turned as a
// shape where it is art.
TEST(PictureStrokes, ATurnedPictureIsDrawnTurned) {
    for (const HoldersCase& c : kHolders) {
        SCOPED_TRACE(c.name);
        ImageHolders holders = c.make();
        Picture tile(kTile, kTile, Qt::black);
        tile.BitBlt(0, 0, kTile, kTile, holders.picWater, 0, 0, SRCCOPY);
        TurnImage(tile, tile, kTile, kTile);
        EXPECT_TRUE(test::SameImage(OnDevice(tile, 1), tile.Image())) << "the water turned";
        DrawMaskedSprite(tile, QPoint(0, 0), holders.picShips, QPoint(kTile, 0));
        TurnImage(tile, tile, kTile, kTile);
        EXPECT_TRUE(test::SameImage(OnDevice(tile, 1), tile.Image())) << "and a piece on it";
    }
}

TEST(PictureStrokes, GameAfterGameABoardKeepsAsFewStrokes) {
    ImageHolders holders = LoadImageHolders();
    Picture board = NewBoardPicture();
    PlayOn(board, holders);
    PlayOn(board, holders);
    const std::size_t afterTwo = board.StrokesDrawn().Strokes().size();
    for (int game = 0; game < 3; ++game) PlayOn(board, holders);
    EXPECT_EQ(board.StrokesDrawn().Strokes().size(), afterTwo);
}

// One board shown at 1.5 from its start, so that its device image is drawn
// on as it is drawn, and then at 2; the other only asked for at the end.
TEST(PictureStrokes, TheDeviceImageKeptIsTheOneDrawnAfreshAtEachScale) {
    ImageHolders holders = LoadImageHolders();
    Picture shownThroughout = NewBoardPicture();
    Picture shownAtTheEnd = NewBoardPicture();
    (void)OnDevice(shownThroughout, 1.5);
    PlayOn(shownThroughout, holders);
    PlayOn(shownAtTheEnd, holders);
    EXPECT_TRUE(test::SameImage(OnDevice(shownThroughout, 1.5), OnDevice(shownAtTheEnd, 1.5)));
    const QImage atTwo = OnDevice(shownThroughout, 2);
    EXPECT_EQ(atTwo.size(), QSize(2 * kBoardPixels, 2 * kBoardPixels));
    EXPECT_TRUE(test::SameImage(atTwo, OnDevice(shownAtTheEnd, 2)));
}

}  // namespace
}  // namespace seawrangler
