// The art for each size of square, drawn by the art library on first use.
#include "render/ArtCache.h"

#include <QRect>

#include "art/ShipArt.h"
#include "render/TurnImage.h"

namespace seawrangler {
namespace {

bool TurnsAsShape(ArtCache::Sheet sheet) {
    return sheet == ArtCache::Sheet::Ships || sheet == ArtCache::Sheet::Grayed;
}

const QImage& Upright(const art::ArtSet& art, ArtCache::Sheet sheet) {
    using Sheet = ArtCache::Sheet;
    switch (sheet) {
    case Sheet::Water: return art.water;
    case Sheet::Burning: return art.burning;
    case Sheet::ArrowLeft: return art.arrows[0];
    case Sheet::ArrowUp: return art.arrows[1];
    case Sheet::ArrowRight: return art.arrows[2];
    case Sheet::ArrowDown: return art.arrows[3];
    case Sheet::Ships: return art.ships;
    case Sheet::Grayed: return art.grayed;
    case Sheet::Crosshair: return art.crosshair;
    case Sheet::Explosion: break;
    }
    return art.explosion;
}

}  // namespace

QImage ArtCache::Tile(Sheet sheet, QPoint tile, QSize size, int quarterTurns) {
    const int turns = quarterTurns % kQuarterTurns;
    if (turns == 0 || TurnsAsShape(sheet)) {
        const QImage& drawn = SheetAt(sheet, size, turns);
        return drawn.copy(QRect(QPoint(tile.x() * size.width(), tile.y() * size.height()), size));
    }
    const QSize upright = turns % 2 == 0 ? size : size.transposed();
    return TurnedCounterClockwise(Tile(sheet, tile, upright, 0), turns);
}

const QImage& ArtCache::SheetAt(Sheet sheet, QSize tile, int quarterTurns) {
    if (quarterTurns == 0) return Upright(SetAt(tile), sheet);
    const bool grayed = sheet == Sheet::Grayed;
    const auto key = std::make_tuple(grayed, tile.width(), tile.height(), quarterTurns);
    auto found = turnedShips_.find(key);
    if (found == turnedShips_.end()) {
        const art::HullShade shade = grayed ? art::HullShade::Grayed : art::HullShade::Normal;
        found = turnedShips_.emplace(key, art::DrawShipSheet(shade, tile, quarterTurns)).first;
    }
    return found->second;
}

const art::ArtSet& ArtCache::SetAt(QSize tile) {
    const auto key = std::make_pair(tile.width(), tile.height());
    auto found = sets_.find(key);
    if (found == sets_.end()) found = sets_.emplace(key, art::DrawArtSet(tile)).first;
    return found->second;
}

}  // namespace seawrangler
