// Everything on water is drawn over the one water tile of the same size, so
// the arrows and the burning tile match the water around them.
#include "art/ArtSet.h"

#include "art/CrosshairArt.h"
#include "art/ExplosionArt.h"
#include "art/FireBall.h"
#include "art/ShipArt.h"
#include "art/WaterArt.h"

namespace seawrangler::art {

namespace {

// Works only for the four arrow pictures, whose enumerators must stay consecutive and in the order
// of kArrowHeadings: ArrowDown is 5 - 2 = 3, the last heading. Another picture would index outside
// the array.
ArrowHeading HeadingOf(ArtPicture arrow) {
    return kArrowHeadings[static_cast<int>(arrow) - static_cast<int>(ArtPicture::ArrowLeft)];
}

}  // namespace

ArtSet DrawArtSet(QSize tile) {
    ArtSet art;
    // Water has to come first: the burning tile and the arrows are painted over it, and the sheets
    // take their square size from it.
    art.water = DrawWater(tile);
    art.burning = DrawArtPicture(ArtPicture::Burning, art.water);
    for (std::size_t i = 0; i < art.arrows.size(); ++i) {
        art.arrows[i] = DrawArtPicture(ArrowPicture(i), art.water);
    }
    art.ships = DrawArtPicture(ArtPicture::Ships, art.water);
    art.grayed = DrawArtPicture(ArtPicture::Grayed, art.water);
    art.crosshair = DrawArtPicture(ArtPicture::Crosshair, art.water);
    art.explosion = DrawArtPicture(ArtPicture::Explosion, art.water);
    return art;
}

QImage DrawArtPicture(ArtPicture picture, const QImage& water) {
    const QSize tile = water.size();
    switch (picture) {
    // QImage shares its pixels until one copy is written to, so handing the tile back copies no
    // pixels.
    case ArtPicture::Water: return water;
    case ArtPicture::Burning: return DrawBurningTile(water);
    case ArtPicture::ArrowLeft:
    case ArtPicture::ArrowUp:
    case ArtPicture::ArrowRight:
    case ArtPicture::ArrowDown: return DrawArrow(HeadingOf(picture), water);
    case ArtPicture::Ships: return DrawShipSheet(HullShade::Normal, tile);
    case ArtPicture::Grayed: return DrawShipSheet(HullShade::Grayed, tile);
    case ArtPicture::Crosshair: return DrawCrosshair(tile);
    // Leaves the switch for the return below it, so that every path ends in a picture.
    case ArtPicture::Explosion: break;
    }
    return DrawExplosionSheet(tile);
}

}  // namespace seawrangler::art
