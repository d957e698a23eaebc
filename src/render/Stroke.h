// One drawing operation of a picture as it was given, in the picture's own
// pixels, kept so that it can be drawn again at the device pixels of any
// scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "render/RasterOp.h"

namespace seawrangler {

class Drawing;

// The tile at (column, row) of a built-in sheet, drawn size.width() x
// size.height() pixels with its shapes turned counter-clockwise by
// quarterTurns.
using TileArt = std::function<QImage(QPoint tile, QSize size, int quarterTurns)>;

// What a block copy took from its source: a whole tile of built-in art, the
// source's strokes within the pixels copied, or pixels that no stroke draws,
// as they were.
struct CopiedContent {
    static CopiedContent OfArt(TileArt art, QPoint tile, QSize extent) {
        CopiedContent content;
        content.art = std::move(art);
        content.tile = tile;
        content.extent = extent;
        return content;
    }
    static CopiedContent OfStrokes(std::shared_ptr<const Drawing> strokes, QSize extent) {
        CopiedContent content;
        content.strokes = std::move(strokes);
        content.extent = extent;
        return content;
    }
    static CopiedContent OfPixels(QImage pixels) {
        CopiedContent content;
        content.pixels = std::move(pixels);
        return content;
    }

    TileArt art;
    QPoint tile;
    int quarterTurns = 0;
    std::shared_ptr<const Drawing> strokes;
    QSize extent;       // the pixels the tile or the strokes fill
    QImage pixels;      // Format_RGB888
};

// rect filled with one colour.
struct FillStroke {
    QRect rect;
    QColor color;
};

// The pixels of a one-pixel straight line, from one end to the other.
struct LineStroke {
    std::vector<QPoint> pixels;
    QColor color;
};

inline constexpr double kPointsPerInch = 72.0;

// A line of text with its top left at topLeft, in a font that is not
// antialiased; pixelSize is the font's size in the picture's pixels.
struct TextStroke {
    QPointF topLeft;
    QString text;
    QFont font;
    double pixelSize;
    QColor color;
    QRect bounds;  // the pixels it may cover
};

// A block copy onto rect, clipped to both pictures.
struct CopyStroke {
    QRect rect;
    RasterOp op;
    CopiedContent content;
};

using Stroke = std::variant<FillStroke, LineStroke, TextStroke, CopyStroke>;

}  // namespace seawrangler
