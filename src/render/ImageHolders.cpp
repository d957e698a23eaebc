// The image holders filled from the images compiled into the program, each
// turned into the 24-bit RGB layout that the block copies work on.
#include "render/ImageHolders.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <memory>

#include "BuiltInAssets.h"
#include "art/ExplosionArt.h"
#include "art/HullShape.h"
#include "render/ArtCache.h"
#include "render/SchemeColors.h"

namespace seawrangler {

namespace {

// Sprites stand on pure black, so any area the images leave uncovered reads
// as "nothing to add" to an OR.
const QColor kSheetBackground = Qt::black;

QImage BuiltInImage(const QString& name) {
    return QImage(BuiltInImagePath(name)).convertToFormat(QImage::Format_RGB888);
}

using Sheet = ArtCache::Sheet;

// A holder of columns tiles side by side, with their masks below them when
// masked, holding the committed image, and drawing sheet from art for other
// sizes.
class HolderMaker {
public:
    HolderMaker() : art_(std::make_shared<ArtCache>()) {}

    Picture Holder(int columns, int rows, const QString& name, Sheet sheet) const {
        Picture holder(columns * kTile, rows * kTile, kSheetBackground, BuiltInImage(name));
        holder.SetTileArt([art = art_, sheet](QPoint tile, QSize size, int quarterTurns) {
            return art->Tile(sheet, tile, size, quarterTurns);
        }, QSize(kTile, kTile));
        return holder;
    }
    Picture Tile(const QString& name, Sheet sheet) const { return Holder(1, 1, name, sheet); }

private:
    std::shared_ptr<ArtCache> art_;
};

// The unknown square has no image: it shows its background, a colour of the
// user's scheme.
Picture UnknownSquare() {
    return Picture(kTile, kTile, UnknownSquareColor(QGuiApplication::palette()));
}

}  // namespace

ImageHolders LoadImageHolders() {
    constexpr int kSpriteWithMask = 2;  // tiles high
    const HolderMaker make;
    return ImageHolders{
        .picWater = make.Tile("water", Sheet::Water),
        .picOnbekend = UnknownSquare(),
        .picExplosie = make.Tile("explosie", Sheet::Burning),
        .picArrow = {{make.Tile("arrow1", Sheet::ArrowLeft), make.Tile("arrow2", Sheet::ArrowUp),
                      make.Tile("arrow3", Sheet::ArrowRight),
                      make.Tile("arrow4", Sheet::ArrowDown)}},
        .picShips = make.Holder(art::kShipPieces, kSpriteWithMask, "ships", Sheet::Ships),
        .picGrayed = make.Holder(art::kShipPieces, kSpriteWithMask, "grayed", Sheet::Grayed),
        .picDoel = make.Holder(1, kSpriteWithMask, "doel", Sheet::Crosshair),
        .picExplosion =
            make.Holder(art::kExplosionFrames, kSpriteWithMask, "explosion", Sheet::Explosion),
        .picTemp = Picture(kTile, kTile, kSheetBackground),
    };
}

}  // namespace seawrangler
