// Synthetic holders and independent expectations for the sprite tests.
#include "SpriteTestImages.h"

#include <QTransform>

#include "TestHolders.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

inline constexpr int kSheetPieces = 4;
inline constexpr int kSheetRows = 2;  // sprites above, masks below
inline constexpr int kFrames = 9;
inline constexpr int kQuarterDegrees = 90;
inline constexpr int kQuarterTurns = 4;
inline constexpr int kLastPixel = kTile - 1;
// The grayed sheet differs from the normal one in this bit of every channel.
inline constexpr QRgb kGrayedBits = 0x404040;

// A QImage built from a size and format starts with undefined pixels, so the fill is needed before
// shapes are drawn into it.
QImage BlankImage(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// An off-centre rectangle that grows with the piece number, with a diagonal
// of black detail through it.
bool InPieceShape(int piece, int x, int y) {
    // Piece 1 covers x 1 to 15 and y 0 to 12; piece 4 covers x 4 to 21 and y 0 to 21. Every shape
    // reaches the top row, which leaves room for the bow's tip there.
    return x >= piece && x < 14 + 2 * piece && y < 10 + 3 * piece;
}
bool IsPieceDetail(int x, int y) { return x == y + 3; }

QRgb PiecePixel(int piece, int x, int y, bool grayed) {
    // Red tells the pieces apart, green the column and blue the row, so a shifted or turned sprite
    // changes colour as well as outline. Piece 1 has red 0x41, which becomes 0x01 on the normal
    // sheet and stays 0x41 on the grayed one.
    const QRgb base = qRgb(0x30 * piece + 0x11, 0x80 + 5 * x, 0x20 + 4 * y);
    return grayed ? (base | kGrayedBits) : (base & ~kGrayedBits);
}

QImage SheetImage(bool grayed) {
    QImage sheet = BlankImage(kSheetPieces * kTile, kSheetRows * kTile, kBlack);
    for (int piece = 1; piece <= kSheetPieces; ++piece) {
        const int left = kTile * (piece - 1);
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                const bool covered = InPieceShape(piece, x, y);
                const bool detail = covered && IsPieceDetail(x, y);
                sheet.setPixel(left + x, y,
                               covered && !detail ? PiecePixel(piece, x, y, grayed) : kBlack);
                // The mask is black under the whole shape, including the detail. Black detail
                // therefore stays black after composing, where a white mask would let the water
                // show through.
                sheet.setPixel(left + x, kTile + y, covered ? kBlack : kWhite);
            }
        }
        // The bow's tip: top edge, always inside the shape of piece 1.
        if (piece == 1) sheet.setPixel(left + kBowTipX, 0, kBowTipColor);
    }
    return sheet;
}

// Frame i covers a band of columns that moves right as i grows, so later
// frames leave parts of earlier ones showing.
bool InFrameShape(int frame, int x, int y) {
    // Frame 1 covers columns 2 to 7 from row 1 down, and frame 2 columns 4 to 9 from row 2 down,
    // so columns 2 and 3 and row 1 of the first frame stay visible.
    return x >= 2 * frame && x < 2 * frame + 6 && y >= frame;
}

QImage ExplosionImage() {
    QImage strip = BlankImage(kFrames * kTile, kSheetRows * kTile, kBlack);
    for (int frame = 1; frame <= kFrames; ++frame) {
        const int left = kTile * (frame - 1);
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                const bool covered = InFrameShape(frame, x, y);
                const bool detail = covered && x == 2 * frame;
                const QRgb color = qRgb(0xE0, 0x10 * frame, 0x05 * y);
                strip.setPixel(left + x, y, covered && !detail ? color : kBlack);
                strip.setPixel(left + x, kTile + y, covered ? kBlack : kWhite);
            }
        }
    }
    return strip;
}

Picture Holder(int width, int height, const QImage& image) {
    return Picture(width, height, Qt::black, image);
}

}  // namespace

ImageHolders MakeSpriteHolders() {
    // The water and the other holders come from MakeTestHolders; just the three sprite sheets are
    // replaced here.
    ImageHolders holders = MakeTestHolders();
    holders.picShips = Holder(kSheetPieces * kTile, kSheetRows * kTile, SheetImage(false));
    holders.picGrayed = Holder(kSheetPieces * kTile, kSheetRows * kTile, SheetImage(true));
    holders.picExplosion = Holder(kFrames * kTile, kSheetRows * kTile, ExplosionImage());
    return holders;
}

Picture MakePatternedBoard() {
    Picture board(kBoardPixels, kBoardPixels, Qt::white);
    for (int y = 0; y < kBoardPixels; ++y) {
        // The remainders keep red and green within a byte on a board wider than 256 pixels. Column
        // 251 starts again at red 0.
        for (int x = 0; x < kBoardPixels; ++x) board.SetPixel(x, y, qRgb(x % 251, y % 241, 0x3C));
    }
    return board;
}

QImage Block(const QImage& image, int x, int y) {
    return image.copy(x, y, kTile, kTile).convertToFormat(QImage::Format_RGB32);
}

QImage Block(const Picture& picture, int x, int y) { return Block(picture.Image(), x, y); }

QImage TurnedCounterClockwise(const QImage& image, int quarterTurns) {
    // Qt's y axis points down, so a negative angle turns counter-clockwise.
    const int degrees = -kQuarterDegrees * (quarterTurns % kQuarterTurns);
    // Turns by multiples of 90 degrees move whole pixels without blending, so exact comparison
    // still works. Three turns give -270 degrees, the same as one clockwise turn.
    return image.transformed(QTransform().rotate(degrees)).convertToFormat(QImage::Format_RGB32);
}

// The destination sets the size, so mask and sprite must be at least as large. A white mask pixel
// with a black sprite pixel keeps the destination; a black mask pixel leaves the sprite's colour
// alone.
QImage Compose(const QImage& destination, const QImage& mask, const QImage& sprite) {
    QImage result = destination.convertToFormat(QImage::Format_RGB32);
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    const QImage s = sprite.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb combined = (result.pixel(x, y) & m.pixel(x, y)) | s.pixel(x, y);
            result.setPixel(x, y, combined | 0xFF000000);
        }
    }
    return result;
}

QImage ExpectedPiece(const ImageHolders& holders, int piece, bool grayed, int quarterTurns) {
    const QImage& sheet = (grayed ? holders.picGrayed : holders.picShips).Image();
    const int left = kTile * (piece - 1);
    // Sprite and mask must turn by the same amount, or the shape would no longer fit its cut-out.
    // The water below is not turned.
    const QImage sprite = TurnedCounterClockwise(Block(sheet, left, 0), quarterTurns);
    const QImage mask = TurnedCounterClockwise(Block(sheet, left, kTile), quarterTurns);
    return Compose(Block(holders.picWater, 0, 0), mask, sprite);
}

char BowTipEdge(const QImage& tile) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            // The alpha byte is dropped because kBowTipColor has none, while pixels read from an
            // RGB32 image have 0xFF there.
            if ((tile.pixel(x, y) & 0xFFFFFF) != kBowTipColor) continue;
            if (y == 0) return 'U';
            if (y == kLastPixel) return 'D';
            if (x == 0) return 'L';
            if (x == kLastPixel) return 'R';
            return '?';
        }
    }
    return '?';
}

// Works on a copy and does not clip, so the block has to fit inside the board at (x, y).
QImage WithBlock(const QImage& board, int x, int y, const QImage& block) {
    QImage result = board.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < block.height(); ++row) {
        for (int column = 0; column < block.width(); ++column) {
            result.setPixel(x + column, y + row, block.pixel(column, row));
        }
    }
    return result;
}

}  // namespace seawrangler::test
