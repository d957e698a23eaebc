// The built-in art at the sizes of square a scaled display shows. Drawing a
// picture for one size takes up to milliseconds, so each is drawn once, when
// a copy first needs it, and kept. A picture drawn at device pixels ahead of
// its first paint asks from a thread of its own, so one caller at a time.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <map>
#include <mutex>
#include <tuple>

#include "art/ArtSet.h"

namespace seawrangler {

class ArtCache {
public:
    // The tile at (column, row) of picture, size.width() x size.height()
    // pixels, turned counter-clockwise by quarterTurns: ship pieces are
    // turned as shapes before they are drawn, so that they fill a square
    // that is not square; everything else is drawn upright and its pixels
    // turned.
    QImage Tile(art::ArtPicture picture, QPoint tile, QSize size, int quarterTurns);

private:
    QImage TileOf(art::ArtPicture picture, QPoint tile, QSize size, int quarterTurns);
    const QImage& Drawn(art::ArtPicture picture, QSize tile, int quarterTurns);

    std::mutex mutex_;
    std::map<std::tuple<art::ArtPicture, int, int, int>, QImage> drawn_;
};

}  // namespace seawrangler
