// Pictures drawn at the device pixels of a scaled display: the labels and the
// panel's lines in the font at its size on the device, and every picture of
// the art drawn for the device size of its square, as the art draws it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

#include "SameImage.h"
#include "art/ArtSet.h"
#include "art/ExplosionArt.h"
#include "art/ShipArt.h"
#include "core/MessageLines.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/Explosion.h"
#include "render/ImageHolders.h"
#include "render/MaskedSprite.h"
#include "render/MessagePanelDrawing.h"
#include "render/SchemeColors.h"
#include "render/ShipSprites.h"

namespace seawrangler {
namespace {

struct DeviceScale {
    const char* name;
    double scale;
};

const DeviceScale kScales[] = {{"by 1.25", 1.25}, {"by 1.5", 1.5}, {"by 2", 2}, {"by 3", 3}};

DevicePixelAxis Axis(int pixels, double scale) { return DevicePixelAxis(pixels, 0, scale); }

QImage OnDevice(const Picture& picture, double scale) {
    return picture.OnDevice(Axis(picture.Width(), scale), Axis(picture.Height(), scale))
        .convertToFormat(QImage::Format_RGB32);
}

// The device pixels of a rectangle of a picture's pixels.
QRect DeviceArea(const Picture& picture, const QRect& pixels, double scale) {
    return DeviceRect(pixels, Axis(picture.Width(), scale), Axis(picture.Height(), scale));
}

QRect TileOf(Coord square) { return QRect(SquareTopLeft(square), QSize(kTile, kTile)); }

// The pixels of ink within area of image, cropped to them: black ink on white.
QImage Ink(const QImage& image, const QRect& area, QRgb ink) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == ink) bounds |= QRect(x, y, 1, 1);
        }
    }
    QImage cropped(bounds.size(), QImage::Format_RGB32);
    for (int y = 0; y < cropped.height(); ++y) {
        for (int x = 0; x < cropped.width(); ++x) {
            const bool inked = image.pixel(bounds.topLeft() + QPoint(x, y)) == ink;
            cropped.setPixel(x, y, inked ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return cropped;
}

// Where the font puts each glyph depends on where between two pixels the
// text starts, by up to a pixel; positions are kept in 64ths of a pixel.
constexpr int kSubpixelSteps = 64;

// text alone in black on white, in font at scale times its size and
// without antialiasing, starting startX into a pixel, as its ink.
QImage TextInk(const QString& text, QFont font, double scale, double startX) {
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) * 2 + 8, metrics.height() * 2,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4 + startX, metrics.ascent()), text);
    painter.end();
    return Ink(image, image.rect(), qRgb(0, 0, 0));
}

// Whether ink is text as the font draws it at scale times its size,
// starting anywhere between two pixels.
::testing::AssertionResult FontsInk(const QImage& ink, const QString& text, const QFont& font,
                                    double scale) {
    for (int step = 0; step < kSubpixelSteps; ++step) {
        if (ink == TextInk(text, font, scale, static_cast<double>(step) / kSubpixelSteps)) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure()
           << "the ink of \"" << text.toStdString() << "\" differs from the font's at " << scale
           << " times its size: "
           << test::SameImage(ink, TextInk(text, font, scale, 0)).message();
}

// Each label stands alone in its square of the band, off the frame and the
// grid lines round it.
TEST(PictureOnDevice, BoardLabelsAreTheFontAtItsSizeOnTheDevice) {
    ImageHolders holders = LoadImageHolders();
    Picture board = NewBoardPicture();
    DrawEmptyBoard(board, kindWater, holders);
    const QRgb ink = board.ForeColor().rgb();
    for (const DeviceScale& s : kScales) {
        SCOPED_TRACE(s.name);
        const QImage shown = OnDevice(board, s.scale);
        for (int i = 1; i <= kBoardSize; ++i) {
            const QRect letterBand(kSquarePitch * i, 1, kTile, kTile - 1);
            EXPECT_TRUE(FontsInk(Ink(shown, DeviceArea(board, letterBand, s.scale), ink),
                                 QString(ColumnLetter(i)), board.Font(), s.scale));
            const QRect numberBand(1, kSquarePitch * i, kTile - 1, kTile);
            EXPECT_TRUE(FontsInk(Ink(shown, DeviceArea(board, numberBand, s.scale), ink),
                                 QString::number(i), board.Font(), s.scale));
        }
    }
}

TEST(PictureOnDevice, PanelLinesAreTheFontAtItsSizeOnTheDevice) {
    Picture panel(610, 57, Qt::black);
    panel.SetForeColor(QColor(0, 255, 0));
    panel.SetFont(QGuiApplication::font());
    const QString first = QStringLiteral("Het spel is begonnen.  ");
    ShowMessageLines(panel, {first.toStdString(), "Gezonken!  ", ""});
    const QRect firstLine(0, 0, panel.Width(), static_cast<int>(std::ceil(panel.TextHeight())));
    for (const DeviceScale& s : kScales) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(FontsInk(Ink(OnDevice(panel, s.scale), DeviceArea(panel, firstLine, s.scale),
                                 panel.ForeColor().rgb()),
                             first.trimmed(), panel.Font(), s.scale));
    }
}

// A sprite over what lies under it, as the masks are meant: and with the mask
// one tile below, then or with the sprite.
QImage Masked(const QImage& under, const QImage& sheet, int column) {
    const QSize tile = under.size();
    QImage result = under.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb mask = sheet.pixel(column * tile.width() + x, tile.height() + y);
            const QRgb sprite = sheet.pixel(column * tile.width() + x, y);
            result.setPixel(x, y, ((result.pixel(x, y) & mask) | sprite) | 0xFF000000);
        }
    }
    return result;
}

QImage Flat(QSize tile, QColor colour) {
    QImage image(tile, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct ArtCase {
    const char* name;
    std::function<void(Picture&, Coord, ImageHolders&)> draw;
    std::function<QImage(QSize tile)> expected;
};

std::vector<ArtCase> ArtCases() {
    using art::DrawArtSet;
    using art::DrawShipSheet;
    using art::HullShade;
    const auto water = [](QSize t) { return DrawArtSet(t).water; };
    std::vector<ArtCase> cases = {
        {"water", [](Picture&, Coord, ImageHolders&) {}, water},
        {"fire", [](Picture& p, Coord c, ImageHolders& h) { CopyTile(c, p, h.picExplosie); },
         [](QSize t) { return DrawArtSet(t).burning; }},
        {"bow pointing up",
         [](Picture& p, Coord c, ImageHolders& h) {
             DrawShipPiece(p, c, Direction::Up, pieceBow, false, h);
         },
         [](QSize t) {
             return Masked(DrawArtSet(t).water, DrawShipSheet(HullShade::Normal, t), 0);
         }},
        {"stern turned a quarter, as a shape",
         [](Picture& p, Coord c, ImageHolders& h) {
             DrawShipPiece(p, c, Direction::Right, pieceStern, false, h);
         },
         [](QSize t) {
             return Masked(DrawArtSet(t).water, DrawShipSheet(HullShade::Normal, t, 1), 3);
         }},
        {"grayed mid piece turned a half",
         [](Picture& p, Coord c, ImageHolders& h) {
             DrawShipPiece(p, c, Direction::Down, pieceMidFore, true, h);
         },
         [](QSize t) {
             return Masked(DrawArtSet(t).water, DrawShipSheet(HullShade::Grayed, t, 2), 2);
         }},
        {"crosshair over the unknown square",
         [](Picture& p, Coord c, ImageHolders& h) {
             CopyTile(c, p, UnknownTile(h));
             DrawMaskedSprite(p, SquareTopLeft(c), h.picDoel, QPoint(0, 0));
         },
         [](QSize t) {
             const QColor unknown = UnknownSquareColor(QGuiApplication::palette());
             return Masked(Flat(t, unknown), DrawArtSet(t).crosshair, 0);
         }},
    };
    for (Direction d : kAllDirections) {
        const int i = static_cast<int>(d) - 1;
        cases.push_back({"an arrow",
                         [d](Picture& p, Coord c, ImageHolders& h) { CopyTile(c, p, h.Arrow(d)); },
                         [i](QSize t) { return DrawArtSet(t).arrows[i]; }});
    }
    // The explosion's frames, each over the last.
    cases.push_back({"the explosion's frames",
                     [](Picture& p, Coord c, ImageHolders& h) {
                         Explosion(h, [](int, const QString&) {}, [](int) {}).ShowExplosion(c, p);
                     },
                     [](QSize t) {
                         QImage shown = DrawArtSet(t).water;
                         const QImage frames = DrawArtSet(t).explosion;
                         for (int column = 0; column < art::kExplosionFrames; ++column) {
                             shown = Masked(shown, frames, column);
                         }
                         return shown;
                     }});
    return cases;
}

// Squares of both sizes at 1.5: 36 pixels wide in column 1, 37 in column 2.
const Coord kSquares[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {7, 9}};

TEST(PictureOnDevice, ArtIsDrawnForTheDeviceSizeOfEachSquare) {
    ImageHolders holders = LoadImageHolders();
    for (const ArtCase& c : ArtCases()) {
        SCOPED_TRACE(c.name);
        Picture board = NewBoardPicture();
        DrawEmptyBoard(board, kindWater, holders);
        for (Coord square : kSquares) c.draw(board, square, holders);
        for (const DeviceScale& s : {DeviceScale{"by 1.5", 1.5}, DeviceScale{"by 2", 2}}) {
            SCOPED_TRACE(s.name);
            const QImage shown = OnDevice(board, s.scale);
            for (Coord square : kSquares) {
                const QRect area = DeviceArea(board, TileOf(square), s.scale);
                const QImage expected =
                    c.expected(area.size()).convertToFormat(QImage::Format_RGB32);
                EXPECT_TRUE(test::SameImage(shown.copy(area), expected))
                    << SquareName(square).toStdString() << " of " << area.width() << 'x'
                    << area.height();
            }
        }
    }
}

}  // namespace
}  // namespace seawrangler
