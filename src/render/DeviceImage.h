// A picture's image as a scaled display shows it: each device pixel showing
// the picture pixel that the axes put there.
#pragma once

#include <QImage>

#include "render/DevicePixelAxis.h"

namespace seawrangler {

// image on the device pixels from the first one showing it to the last, as
// an image of its own in Format_RGB32.
QImage DeviceImage(const QImage& image, const DevicePixelAxis& across, const DevicePixelAxis& down);

}  // namespace seawrangler
