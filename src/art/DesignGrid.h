// The pixels of a tile of any size laid over the design square: which point
// of the shapes each pixel shows.
#pragma once

#include <QSize>

#include "art/ArtGeometry.h"

namespace seawrangler::art {

class DesignGrid {
public:
    // The design square stretched over a tile of tile.width() x tile.height()
    // pixels; a tile that is not square stretches it more one way.
    explicit DesignGrid(QSize tile)
        : tile_(tile),
          unitsPerPixelX_(static_cast<double>(kDesignSize) / tile.width()),
          unitsPerPixelY_(static_cast<double>(kDesignSize) / tile.height()) {}

    // The centre of pixel (x, y) of the tile. Pixels mirrored about the
    // tile's middle give exactly mirrored points.
    DesignPoint Centre(int x, int y) const {
        return {Along(x, tile_.width(), unitsPerPixelX_),
                Along(y, tile_.height(), unitsPerPixelY_)};
    }

    // Calls visit(x, y, Centre(x, y)) for every pixel, row by row.
    template <typename Visit>
    void ForEachPixel(Visit&& visit) const {
        for (int y = 0; y < tile_.height(); ++y) {
            for (int x = 0; x < tile_.width(); ++x) visit(x, y, Centre(x, y));
        }
    }

private:
    static double Along(int pixel, int pixels, double unitsPerPixel) {
        return (pixel + kHalfPixel - pixels / 2.0) * unitsPerPixel;
    }

    QSize tile_;
    double unitsPerPixelX_;
    double unitsPerPixelY_;
};

}  // namespace seawrangler::art
