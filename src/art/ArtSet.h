// Every built-in picture of the game, drawn for one size of square, all at
// once or one by one.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <iterator>

#include "art/ArrowArt.h"

namespace seawrangler::art {

// Tiles are one square; sheets hold their sprites side by side with each
// mask one square below its sprite. All are 24-bit RGB.
struct ArtSet {
    QImage water;
    QImage burning;  // the fire ball on water of a square hit before
    std::array<QImage, std::size(kArrowHeadings)> arrows;  // in the order of kArrowHeadings
    QImage ships;
    QImage grayed;
    QImage crosshair;
    QImage explosion;
};

// The pictures for squares of tile.width() x tile.height() pixels; at
// kDesignSize pixels square they are the committed images.
ArtSet DrawArtSet(QSize tile);

// The pictures of a set one by one, for a drawing that needs only some.
enum class ArtPicture {
    Water,
    Burning,
    ArrowLeft,
    ArrowUp,
    ArrowRight,
    ArrowDown,
    Ships,
    Grayed,
    Crosshair,
    Explosion,
};

// picture as DrawArtSet(water.size()) draws it, given that set's water tile,
// DrawWater(water.size()).
QImage DrawArtPicture(ArtPicture picture, const QImage& water);

// The arrow picture of kArrowHeadings[i].
constexpr ArtPicture ArrowPicture(std::size_t i) {
    return static_cast<ArtPicture>(static_cast<std::size_t>(ArtPicture::ArrowLeft) + i);
}

}  // namespace seawrangler::art
