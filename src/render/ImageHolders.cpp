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

using art::ArtPicture;

// A holder of columns tiles side by side, with their masks below them when
// masked, holding the committed image, and drawing picture from art for
// other sizes.
class HolderMaker {
public:
    HolderMaker() : art_(std::make_shared<ArtCache>()) {}

    Picture Holder(int columns, int rows, const QString& name, ArtPicture picture) const {
        Picture holder(columns * kTile, rows * kTile, kSheetBackground, BuiltInImage(name));
        holder.SetTileArt([art = art_, picture](QPoint tile, QSize size, int quarterTurns) {
            return art->Tile(picture, tile, size, quarterTurns);
        }, QSize(kTile, kTile));
        return holder;
    }
    Picture Tile(const QString& name, ArtPicture picture) const {
        return Holder(1, 1, name, picture);
    }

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
        .picWater = make.Tile("water", ArtPicture::Water),
        .picOnbekend = UnknownSquare(),
        .picExplosie = make.Tile("explosie", ArtPicture::Burning),
        .picArrow = {{make.Tile("arrow1", ArtPicture::ArrowLeft),
                      make.Tile("arrow2", ArtPicture::ArrowUp),
                      make.Tile("arrow3", ArtPicture::ArrowRight),
                      make.Tile("arrow4", ArtPicture::ArrowDown)}},
        .picShips = make.Holder(art::kShipPieces, kSpriteWithMask, "ships", ArtPicture::Ships),
        .picGrayed =
            make.Holder(art::kShipPieces, kSpriteWithMask, "grayed", ArtPicture::Grayed),
        .picDoel = make.Holder(1, kSpriteWithMask, "doel", ArtPicture::Crosshair),
        .picExplosion = make.Holder(art::kExplosionFrames, kSpriteWithMask, "explosion",
                                    ArtPicture::Explosion),
        .picTemp = Picture(kTile, kTile, kSheetBackground),
    };
}

}  // namespace seawrangler
