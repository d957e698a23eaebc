// seawrangler-art: draws every built-in image and the icon and writes them as
// PNG files under the given assets folder. The same program always draws the
// same pixels, so the committed files can be checked by running it again.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "art/ArtGeometry.h"
#include "art/ArtSet.h"
#include "art/IconArt.h"

namespace {

using namespace seawrangler::art;

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "seawrangler-art: cannot write %s\n", qPrintable(path));
    return false;
}

// The committed images are the art at its natural size, a pixel a unit.
bool WriteImages(const QDir& images) {
    const ArtSet art = DrawArtSet(QSize(kDesignSize, kDesignSize));
    bool ok = Save(art.water, images, "water.png");
    ok = Save(art.burning, images, "explosie.png") && ok;
    for (std::size_t i = 0; i < art.arrows.size(); ++i) {
        const QString name = QString("arrow%1.png").arg(static_cast<int>(kArrowHeadings[i]));
        ok = Save(art.arrows[i], images, name) && ok;
    }
    ok = Save(art.ships, images, "ships.png") && ok;
    ok = Save(art.grayed, images, "grayed.png") && ok;
    ok = Save(art.crosshair, images, "doel.png") && ok;
    ok = Save(art.explosion, images, "explosion.png") && ok;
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
