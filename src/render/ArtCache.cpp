// The art for each size of square, drawn by the art library on first use:
// at a window's first paint only what its boards show, water.
#include "render/ArtCache.h"

#include <QRect>

#include "art/ShipArt.h"
#include "art/WaterArt.h"
#include "render/TurnImage.h"

namespace seawrangler {
namespace {

using art::ArtPicture;

// Pictures named here get a sheet drawn for each quarter turn; the others are drawn upright and
// have their pixels turned.
bool TurnsAsShape(ArtPicture picture) {
    return picture == ArtPicture::Ships || picture == ArtPicture::Grayed;
}

}  // namespace

QImage ArtCache::Tile(ArtPicture picture, QPoint tile, QSize size, int quarterTurns) {
    // TileOf and Drawn take no lock themselves, so this one must cover both the lookup and any
    // drawing.
    const std::lock_guard lock(mutex_);
    return TileOf(picture, tile, size, quarterTurns);
}

QImage ArtCache::TileOf(ArtPicture picture, QPoint tile, QSize size, int quarterTurns) {
    const int turns = quarterTurns % kQuarterTurns;
    if (turns == 0 || TurnsAsShape(picture)) {
        // The copy has pixels of its own, so the caller can use it after the lock is released.
        const QImage& drawn = Drawn(picture, size, turns);
        return drawn.copy(QRect(QPoint(tile.x() * size.width(), tile.y() * size.height()), size));
    }
    // An odd turn swaps the sides: a 40 by 30 tile is cut at 30 by 40, then turned.
    const QSize upright = turns % 2 == 0 ? size : size.transposed();
    return TurnedCounterClockwise(TileOf(picture, tile, upright, 0), turns);
}

const QImage& ArtCache::Drawn(ArtPicture picture, QSize tile, int quarterTurns) {
    const auto key = std::make_tuple(picture, tile.width(), tile.height(), quarterTurns);
    auto found = drawn_.find(key);
    if (found != drawn_.end()) return found->second;
    QImage image;
    if (picture == ArtPicture::Water) {
        image = art::DrawWater(tile);
    } else if (quarterTurns != 0) {
        // Only ships or grayed ships arrive here turned, since TileOf asks for everything else at
        // 0.
        const bool grayed = picture == ArtPicture::Grayed;
        image = art::DrawShipSheet(grayed ? art::HullShade::Grayed : art::HullShade::Normal, tile,
                                   quarterTurns);
    } else {
        // Asking for the water caches it too, and goes no deeper, as water is drawn from nothing
        // else.
        image = art::DrawArtPicture(picture, Drawn(ArtPicture::Water, tile, 0));
    }
    return drawn_.emplace(key, std::move(image)).first->second;
}

}  // namespace seawrangler
