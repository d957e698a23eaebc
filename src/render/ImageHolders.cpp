// The image holders filled from the images compiled into the program, each
// turned into the 24-bit RGB layout that the block copies work on.
#include "render/ImageHolders.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "BuiltInAssets.h"
#include "render/SchemeColors.h"

namespace seawrangler {

namespace {

// Sprites stand on pure black, so any area the images leave uncovered reads
// as "nothing to add" to an OR.
const QColor kSheetBackground = Qt::black;

QImage BuiltInImage(const QString& name) {
    return QImage(BuiltInImagePath(name)).convertToFormat(QImage::Format_RGB888);
}

Picture Holder(int width, int height, const QString& name) {
    return Picture(width, height, kSheetBackground, BuiltInImage(name));
}

Picture Tile(const QString& name) { return Holder(kTile, kTile, name); }

// The unknown square has no image: it shows its background, a colour of the
// user's scheme.
Picture UnknownSquare() {
    return Picture(kTile, kTile, UnknownSquareColor(QGuiApplication::palette()));
}

}  // namespace

ImageHolders LoadImageHolders() {
    constexpr int kSpriteWithMask = 2 * kTile;
    return ImageHolders{
        .picWater = Tile("water"),
        .picOnbekend = UnknownSquare(),
        .picExplosie = Tile("explosie"),
        .picArrow = {{Tile("arrow1"), Tile("arrow2"), Tile("arrow3"), Tile("arrow4")}},
        .picShips = Holder(kShipPieces * kTile, kSpriteWithMask, "ships"),
        .picGrayed = Holder(kShipPieces * kTile, kSpriteWithMask, "grayed"),
        .picDoel = Holder(kTile, kSpriteWithMask, "doel"),
        .picExplosion = Holder(kExplosionFrames * kTile, kSpriteWithMask, "explosion"),
        .picTemp = Picture(kTile, kTile, kSheetBackground),
    };
}

}  // namespace seawrangler
