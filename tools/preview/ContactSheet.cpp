// The contact sheet: labelled rows of squares, scaled without smoothing so
// single pixels stay sharp.
#include "ContactSheet.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "render/ImageHolders.h"

namespace seawrangler::preview {
namespace {

// Lays the rows out as a grid of equal cells and paints it on a dark sheet. Margins, row height
// and cell size are worked out first, from the scale, the longest row and the font's height, and
// they fix the size of the image. One pass over the rows then draws a label with its squares
// beneath it. No rows at all gives an image of just the margins, 24 by 24.
inline constexpr int kGap = 8;
inline constexpr int kMargin = 12;
const QColor kSheetBack{48, 48, 48};
const QColor kLabelColor{230, 230, 230};

int WidestRow(const std::vector<TileRow>& rows) {
    std::size_t widest = 0;
    for (const TileRow& row : rows) widest = std::max(widest, row.tiles.size());
    return static_cast<int>(widest);
}

}  // namespace

QImage ContactSheet(const std::vector<TileRow>& rows, int scale) {
    const int cell = kTile * scale;
    const QFontMetrics metrics(QGuiApplication::font());
    const int labelHeight = metrics.height() + kGap / 2;
    const int rowHeight = labelHeight + cell + kGap;
    const int width = 2 * kMargin + WidestRow(rows) * (cell + kGap);
    const int height = 2 * kMargin + static_cast<int>(rows.size()) * rowHeight;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kSheetBack);
    QPainter painter(&sheet);
    painter.setFont(QGuiApplication::font());
    painter.setPen(kLabelColor);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = kMargin + static_cast<int>(r) * rowHeight;
        // drawText takes the baseline, not the top of the text, hence the ascent.
        painter.drawText(kMargin, top + metrics.ascent(), rows[r].name);
        for (std::size_t t = 0; t < rows[r].tiles.size(); ++t) {
            const int left = kMargin + static_cast<int>(t) * (cell + kGap);
            // QImage::scaled uses fast, unsmoothed transformation unless told otherwise.
            painter.drawImage(QPoint(left, top + labelHeight), rows[r].tiles[t].scaled(cell, cell));
        }
    }
    return sheet;
}

}  // namespace seawrangler::preview
