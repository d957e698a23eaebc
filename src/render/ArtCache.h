// The built-in art at the sizes of square a scaled display shows. Drawing all
// of it for one size takes milliseconds, so each size is drawn once, when a
// copy first needs it, and kept.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <map>
#include <tuple>
#include <utility>

#include "art/ArtSet.h"

namespace seawrangler {

class ArtCache {
public:
    // The image holders' sheets, each as the art draws it.
    enum class Sheet {
        Water,
        Burning,
        ArrowLeft,
        ArrowUp,
        ArrowRight,
        ArrowDown,
        Ships,
        Grayed,
        Crosshair,
        Explosion,
    };

    // The tile at (column, row) of sheet, size.width() x size.height()
    // pixels, turned counter-clockwise by quarterTurns: ship pieces are
    // turned as shapes before they are drawn, so that they fill a square
    // that is not square; everything else is drawn upright and its pixels
    // turned.
    QImage Tile(Sheet sheet, QPoint tile, QSize size, int quarterTurns);

private:
    const QImage& SheetAt(Sheet sheet, QSize tile, int quarterTurns);
    const art::ArtSet& SetAt(QSize tile);

    std::map<std::pair<int, int>, art::ArtSet> sets_;
    std::map<std::tuple<bool, int, int, int>, QImage> turnedShips_;
};

}  // namespace seawrangler
