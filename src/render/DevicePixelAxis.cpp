// The device pixels of a picture's squares and grid lines.
#include "render/DevicePixelAxis.h"

#include <algorithm>
#include <cmath>

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

// The device pixel edge nearest edge. Qt rounds a control's edges so too, so
// the picture's first and last lines lie on device pixels the control paints.
int NearestPixelEdge(double edge) { return static_cast<int>(std::lround(edge)); }

// Within a square, each pixel starts as far across the device pixels left
// after its grid line as it lies across the square, rounded to the nearest.
// The frame's line, the picture's first pixel, is as thick as a grid line.
int FirstDevicePixelOf(int p, double deviceStart, double scale) {
    const int square = p / kSquarePitch;
    const int inSquare = p % kSquarePitch;
    const int edge = NearestPixelEdge(deviceStart + kSquarePitch * square * scale);
    const int framePixels = square == 0 ? 1 : 0;
    if (inSquare < framePixels) return edge;
    const int line = DevicePixelAxis::LineThickness(scale);
    const int nextEdge = NearestPixelEdge(deviceStart + kSquarePitch * (square + 1) * scale);
    const int from = edge + framePixels * line;
    const int shared = kTile - framePixels;
    const int across = nextEdge - line - from;
    return from + (2 * (inSquare - framePixels) * across + shared) / (2 * shared);
}

}  // namespace

int DevicePixelAxis::LineThickness(double scale) {
    return std::max(1, static_cast<int>(std::floor(scale)));
}

DevicePixelAxis::DevicePixelAxis(int pixels, double deviceStart, double scale)
    : deviceStart_(deviceStart), scale_(scale), starts_(pixels + 1) {
    for (int p = 0; p <= pixels; ++p) starts_[p] = FirstDevicePixelOf(p, deviceStart, scale);
}

int DevicePixelAxis::PixelAt(int d) const {
    if (d < starts_.front()) return static_cast<int>(std::floor((d - deviceStart_) / scale_));
    const int pixels = static_cast<int>(starts_.size()) - 1;
    if (d >= starts_.back()) {
        return pixels + static_cast<int>(std::floor((d - starts_.back()) / scale_));
    }
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), d) - starts_.begin()) - 1;
}

}  // namespace seawrangler
