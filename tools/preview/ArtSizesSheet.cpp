// The panels are composed with the drawing layer's block copies, so what is
// shown is what the game's mask-then-paint copies make of the art.
#include "ArtSizesSheet.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <algorithm>

#include "art/ArtSet.h"
#include "art/ExplosionArt.h"
#include "art/HullShape.h"
#include "art/ShipArt.h"
#include "render/Picture.h"
#include "render/SchemeColors.h"

namespace seawrangler::preview {
namespace {

using art::Piece;

// Composes a sheet with one labelled panel for each square size, side by side, so the art can be
// compared across sizes. DrawPanel draws the art anew at its size and fills a grid row by row.
// Panel turns columns and rows into pixels and does the copying. Sprites are combined with what is
// already in a square, so a background has to be copied there first. A QGuiApplication must exist,
// as the font and palette come from it.
inline constexpr int kGridLine = 1;
// A ship row needs nine columns, four normal, one empty and four grayed, so with fewer frames than
// that it would run past the panel's edge.
inline constexpr int kPanelColumns = art::kExplosionFrames;  // the widest row
// Rows from top to bottom. kPanelRows stays last, because its value, 6, is the number of rows that
// sets the panel's height.
enum PanelRow {
    kTilesRow,
    kShipsAcrossRow,
    kShipsUprightRow,
    kCrosshairRow,
    kFramesAloneRow,
    kFramesBuildingRow,
    kPanelRows
};
inline constexpr int kGap = 16;
inline constexpr int kMargin = 12;
inline constexpr int kUpright = 0;
inline constexpr int kQuarterTurnBowLeft = 1;
const QColor kSheetBack{48, 48, 48};
const QColor kLabelColor{230, 230, 230};
const QColor kGridColor = Qt::black;

// Bow first, as a ship of four lies.
constexpr Piece kShipOfFour[] = {Piece::Bow, Piece::MidFore, Piece::MidAft, Piece::Stern};
// The grayed ship stands one square apart from the normal one.
constexpr int kGrayedFirstColumn = std::size(kShipOfFour) + 1;

// One grid line comes before the first square and one after each: three squares of 32 take 1 + 3 *
// 33 = 100 pixels.
int PanelExtent(int size, int squares) { return kGridLine + squares * (size + kGridLine); }

// The picture starts out filled with the grid color and squares are placed between the lines, so
// the grid is simply what stays uncovered, as are the unused squares.
struct Panel {
    int size;
    Picture picture;

    // The top-left pixel inside the lines: at size 32, column 2 of row 1 starts at (67, 34).
    QPoint Square(int column, int row) const {
        return {kGridLine + column * (size + kGridLine), kGridLine + row * (size + kGridLine)};
    }
    void Copy(int column, int row, const Picture& tile) {
        const QPoint at = Square(column, row);
        picture.BitBlt(at.x(), at.y(), size, size, tile, 0, 0, SRCCOPY);
    }
    // The sprite in sheetColumn of sheet, its mask one square below it.
    void Lay(int column, int row, const Picture& sheet, int sheetColumn) {
        const QPoint at = Square(column, row);
        const int sheetX = sheetColumn * size;
        // The mask must go first. ANDing keeps the background where the mask is white and clears
        // it where black, then ORing puts the sprite into the cleared pixels. In the other order
        // the mask would wipe out the sprite.
        picture.BitBlt(at.x(), at.y(), size, size, sheet, sheetX, size, SRCAND);
        picture.BitBlt(at.x(), at.y(), size, size, sheet, sheetX, 0, SRCPAINT);
    }
};

Picture Holding(const QImage& image) {
    return Picture(image.width(), image.height(), Qt::black, image);
}

void DrawShipRow(Panel& panel, int row, const Picture& water, int quarterTurns) {
    const QSize tile(panel.size, panel.size);
    const Picture normal = Holding(art::DrawShipSheet(art::HullShade::Normal, tile, quarterTurns));
    const Picture grayed = Holding(art::DrawShipSheet(art::HullShade::Grayed, tile, quarterTurns));
    for (int i = 0; i < static_cast<int>(std::size(kShipOfFour)); ++i) {
        // The value of a Piece is its column in the sheet.
        const int sheetColumn = static_cast<int>(kShipOfFour[i]);
        panel.Copy(i, row, water);
        panel.Lay(i, row, normal, sheetColumn);
        // The grayed ship takes columns 5 to 8, leaving column 4 empty.
        panel.Copy(kGrayedFirstColumn + i, row, water);
        panel.Lay(kGrayedFirstColumn + i, row, grayed, sheetColumn);
    }
}

void DrawTilesRow(Panel& panel, const art::ArtSet& art) {
    int column = 0;
    for (const QImage& tile : {art.water, art.burning}) {
        panel.Copy(column++, kTilesRow, Holding(tile));
    }
    for (const QImage& arrow : art.arrows) panel.Copy(column++, kTilesRow, Holding(arrow));
}

void DrawCrosshairRow(Panel& panel, const art::ArtSet& art, const Picture& water) {
    const Picture crosshair = Holding(art.crosshair);
    const Picture unknown(panel.size, panel.size, UnknownSquareColor(QGuiApplication::palette()));
    int column = 0;
    for (const Picture* under : {&water, &unknown}) {
        panel.Copy(column, kCrosshairRow, *under);
        // The column moves on only here, after Copy has used it, so the crosshair lands on the
        // background just laid.
        panel.Lay(column++, kCrosshairRow, crosshair, 0);
    }
}

void DrawExplosionRows(Panel& panel, const art::ArtSet& art, const Picture& water) {
    const Picture frames = Holding(art.explosion);
    for (int i = 0; i < art::kExplosionFrames; ++i) {
        panel.Copy(i, kFramesAloneRow, water);
        panel.Lay(i, kFramesAloneRow, frames, i);
    }
    // Each frame over the last, as the game plays them on one square.
    panel.Copy(0, kFramesBuildingRow, water);
    for (int i = 0; i < art::kExplosionFrames; ++i) {
        // The square to the left is already finished, so copying it carries all earlier frames
        // along: column 2 ends up as water under frames 0, 1 and 2. The two squares do not
        // overlap, so copying within one picture is sound.
        if (i > 0) {
            const QPoint last = panel.Square(i - 1, kFramesBuildingRow);
            const QPoint next = panel.Square(i, kFramesBuildingRow);
            panel.picture.BitBlt(next.x(), next.y(), panel.size, panel.size, panel.picture,
                                 last.x(), last.y(), SRCCOPY);
        }
        panel.Lay(i, kFramesBuildingRow, frames, i);
    }
}

Picture DrawPanel(int size) {
    const art::ArtSet art = art::DrawArtSet(QSize(size, size));
    Panel panel{size, Picture(PanelExtent(size, kPanelColumns), PanelExtent(size, kPanelRows),
                              kGridColor)};
    const Picture water = Holding(art.water);
    DrawTilesRow(panel, art);
    DrawShipRow(panel, kShipsAcrossRow, water, kQuarterTurnBowLeft);
    DrawShipRow(panel, kShipsUprightRow, water, kUpright);
    DrawCrosshairRow(panel, art, water);
    DrawExplosionRows(panel, art, water);
    return panel.picture;
}

}  // namespace

QImage ArtSizesSheet(const std::vector<int>& squareSizes) {
    std::vector<Picture> panels;
    // Each panel adds its width and a gap, so one gap is taken off beforehand. Panels 100 and 200
    // wide give 8 + 116 + 216 = 340, which is both margins, both panels and the one gap between.
    // With no sizes a blank sheet 8 wide remains.
    int width = 2 * kMargin - kGap;
    int panelHeight = 0;
    // All panels are drawn before the sheet is made, since its size depends on their total width
    // and the tallest of them.
    for (int size : squareSizes) {
        panels.push_back(DrawPanel(size));
        width += panels.back().Width() + kGap;
        panelHeight = std::max(panelHeight, panels.back().Height());
    }
    const QFontMetrics metrics(QGuiApplication::font());
    const int labelHeight = metrics.height() + kGap / 2;
    QImage sheet(width, 2 * kMargin + labelHeight + panelHeight, QImage::Format_RGB32);
    sheet.fill(kSheetBack);
    QPainter painter(&sheet);
    painter.setFont(QGuiApplication::font());
    painter.setPen(kLabelColor);
    int left = kMargin;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // drawText takes the baseline, so the ascent is added to keep the top of the label at the
        // margin.
        painter.drawText(left, kMargin + metrics.ascent(), QString("%1 px").arg(squareSizes[i]));
        painter.drawImage(QPoint(left, kMargin + labelHeight), panels[i].Image());
        left += panels[i].Width() + kGap;
    }
    return sheet;
}

}  // namespace seawrangler::preview
