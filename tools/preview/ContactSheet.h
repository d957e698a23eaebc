// One large image of the preview's squares, scaled up for looking at pixels.
#pragma once

#include <QImage>
#include <vector>

#include "PreviewScenes.h"

namespace seawrangler::preview {

// Each row's name above its squares, every square scaled by `scale` without
// smoothing and set apart by a gap.
QImage ContactSheet(const std::vector<TileRow>& rows, int scale);

}  // namespace seawrangler::preview
