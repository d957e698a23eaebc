// The boards and squares a player sees, drawn with the game's own drawing
// code, for looking at the art and the sprites outside the game.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "render/ImageHolders.h"
#include "render/Picture.h"

namespace seawrangler::preview {

struct Scene {
    QString name;  // the file name without extension
    Picture picture;
};

// Every board picture of the preview, in the order they are listed.
std::vector<Scene> BoardScenes(ImageHolders& holders);

// Single squares for the contact sheet, grouped by row, each row named.
struct TileRow {
    QString name;
    std::vector<QImage> tiles;
};
std::vector<TileRow> TileRows(ImageHolders& holders);

}  // namespace seawrangler::preview
