// The keyboard cursor's ring round a square of a board: two pixels wide, the
// grid line round the square and the square's outermost pixels. Each pixel of
// it is black or white, whichever stands out more from the pixel it covers,
// so that the ring shows on every tile and in every colour scheme: no colour
// has a contrast below 4.58:1 with both black and white.
#pragma once

#include <QImage>
#include <QRgb>

#include "core/Coord.h"
#include "render/DevicePixelAxis.h"

namespace seawrangler {

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: from 1 for the same light to 21 for black and white.
double ContrastRatio(QRgb a, QRgb b);

// Black or white, whichever has the higher contrast ratio with colour.
QRgb StarkestAgainst(QRgb colour);

// image, a board picture, with the ring drawn round square.
QImage WithCursorRing(QImage image, Coord square);
// image, a board picture at the device pixels the axes give it, with the
// ring on the device pixels of the board pixels it covers.
QImage WithCursorRing(QImage image, Coord square, const DevicePixelAxis& across,
                      const DevicePixelAxis& down);

}  // namespace seawrangler
