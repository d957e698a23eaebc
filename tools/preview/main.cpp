// seawrangler-preview <out-dir>: draws what a player sees with the built-in
// images and writes it as PNG files, for checking the art by eye.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ArtSizesSheet.h"
#include "ContactSheet.h"
#include "PreviewScenes.h"
#include "render/DevicePixelAxis.h"
#include "render/ImageHolders.h"

namespace {

constexpr int kContactScale = 4;
// The sizes of square at 1x, at 1.5x (where squares are 36 or 37 pixels) and at 2x.
const std::vector<int> kArtSizes{24, 36, 37, 48};

// The scales a board is also shown at, drawn for a scaled screen's pixels.
struct DisplayScale {
    const char* suffix;
    double scale;
};
const DisplayScale kDisplayScales[] = {{"at-1.5x", 1.5}, {"at-2x", 2}};

QImage OnScaledDisplay(const seawrangler::Picture& board, double scale) {
    return board.OnDevice(seawrangler::DevicePixelAxis(board.Width(), 0, scale),
                          seawrangler::DevicePixelAxis(board.Height(), 0, scale));
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name + ".png");
    if (image.save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "seawrangler-preview: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: seawrangler-preview <out-dir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "seawrangler-preview: cannot create %s\n", argv[1]);
        return 1;
    }
    seawrangler::ImageHolders holders = seawrangler::LoadImageHolders();
    bool ok = true;
    for (const auto& scene : seawrangler::preview::BoardScenes(holders)) {
        ok &= Save(scene.picture.Image(), dir, scene.name);
        for (const DisplayScale& display : kDisplayScales) {
            ok &= Save(OnScaledDisplay(scene.picture, display.scale), dir,
                       scene.name + '-' + display.suffix);
        }
    }
    const auto rows = seawrangler::preview::TileRows(holders);
    ok &= Save(seawrangler::preview::ContactSheet(rows, kContactScale), dir, "contact-sheet");
    ok &= Save(seawrangler::preview::ArtSizesSheet(kArtSizes), dir, "art-sizes");
    return ok ? 0 : 1;
}
