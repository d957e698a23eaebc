// The two block copies of a masked sprite.
#include "render/MaskedSprite.h"

#include "render/ImageHolders.h"

namespace seawrangler {

void DrawMaskedSprite(Picture& target, QPoint topLeft, const Picture& sheet, QPoint spriteAt) {
    const QPoint maskAt = spriteAt + QPoint(0, kTile);
    target.BitBlt(topLeft.x(), topLeft.y(), kTile, kTile, sheet, maskAt.x(), maskAt.y(), SRCAND);
    target.BitBlt(topLeft.x(), topLeft.y(), kTile, kTile, sheet, spriteAt.x(), spriteAt.y(),
                  SRCPAINT);
}

}  // namespace seawrangler
