// Everything on water is drawn over the one water tile of the same size, so
// the arrows and the burning tile match the water around them.
#include "art/ArtSet.h"

#include "art/CrosshairArt.h"
#include "art/ExplosionArt.h"
#include "art/FireBall.h"
#include "art/ShipArt.h"
#include "art/WaterArt.h"

namespace seawrangler::art {

ArtSet DrawArtSet(QSize tile) {
    ArtSet art;
    art.water = DrawWater(tile);
    art.burning = DrawBurningTile(art.water);
    for (std::size_t i = 0; i < art.arrows.size(); ++i) {
        art.arrows[i] = DrawArrow(kArrowHeadings[i], art.water);
    }
    art.ships = DrawShipSheet(HullShade::Normal, tile);
    art.grayed = DrawShipSheet(HullShade::Grayed, tile);
    art.crosshair = DrawCrosshair(tile);
    art.explosion = DrawExplosionSheet(tile);
    return art;
}

}  // namespace seawrangler::art
