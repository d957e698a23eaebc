// Every sprite of the game is drawn the same way: its mask, one tile below it
// on the sheet, clears the pixels the sprite covers, then the sprite is ORed in.
#pragma once

#include <QPoint>

#include "render/Picture.h"

namespace seawrangler {

// Draws the tile-sized sprite at spriteAt of sheet onto target at topLeft:
// the mask with SRCAND (white keeps the destination, black clears it), then
// the sprite with SRCPAINT (its black background adds nothing).
void DrawMaskedSprite(Picture& target, QPoint topLeft, const Picture& sheet, QPoint spriteAt);

}  // namespace seawrangler
