// seawrangler-art: draws every built-in image and the icon and writes them as
// PNG files under the given assets folder. The same program always draws the
// same pixels, so the committed files can be checked by running it again.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "art/ArrowArt.h"
#include "art/CrosshairArt.h"
#include "art/ExplosionArt.h"
#include "art/FireBall.h"
#include "art/IconArt.h"
#include "art/ShipArt.h"
#include "art/WaterArt.h"

namespace {

using namespace seawrangler::art;

constexpr int kShipGrey = 117;
constexpr int kGrayedGrey = 177;

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "seawrangler-art: cannot write %s\n", qPrintable(path));
    return false;
}

// Tiles and sheets are plain 24-bit RGB: the drawing code works on those bits.
bool SaveTile(const QImage& image, const QDir& folder, const QString& name) {
    return Save(image.convertToFormat(QImage::Format_RGB888), folder, name);
}

bool WriteImages(const QDir& images) {
    const QImage water = DrawWater();
    bool ok = SaveTile(water, images, "water.png");
    ok = SaveTile(DrawBurningTile(water), images, "explosie.png") && ok;
    constexpr ArrowHeading kHeadings[] = {ArrowHeading::Left, ArrowHeading::Up,
                                          ArrowHeading::Right, ArrowHeading::Down};
    for (ArrowHeading heading : kHeadings) {
        const QString name = QString("arrow%1.png").arg(static_cast<int>(heading));
        ok = SaveTile(DrawArrow(heading, water), images, name) && ok;
    }
    ok = SaveTile(DrawShipSheet(kShipGrey), images, "ships.png") && ok;
    ok = SaveTile(DrawShipSheet(kGrayedGrey), images, "grayed.png") && ok;
    ok = SaveTile(DrawCrosshair(), images, "doel.png") && ok;
    ok = SaveTile(DrawExplosionSheet(), images, "explosion.png") && ok;
    return ok;
}

bool WriteIcons(const QDir& icons) {
    bool ok = true;
    for (int size : kIconSizes) {
        ok = Save(DrawIcon(size), icons, QString("seawrangler-%1.png").arg(size)) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seawrangler-art <assets-dir>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath("images") || !assets.mkpath("icons")) {
        std::fprintf(stderr, "seawrangler-art: cannot create folders in %s\n", argv[1]);
        return 1;
    }
    const bool imagesWritten = WriteImages(QDir(assets.filePath("images")));
    const bool iconsWritten = WriteIcons(QDir(assets.filePath("icons")));
    return imagesWritten && iconsWritten ? 0 : 1;
}
