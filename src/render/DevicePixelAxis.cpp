// The device pixels of a picture's squares and grid lines.
#include "render/DevicePixelAxis.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

DevicePixelAxis::DevicePixelAxis(double scale, std::vector<int> starts)
    : deviceStart_(0), scale_(scale), starts_(std::move(starts)) {}

// Each pixel starts at its exact place rounded to the nearest device pixel,
// as the pixels within a board's square do.
DevicePixelAxis DevicePixelAxis::Spread(int pixels, int devicePixels) {
    std::vector<int> starts(pixels + 1);
    for (int p = 0; p <= pixels; ++p) starts[p] = (2 * p * devicePixels + pixels) / (2 * pixels);
    return DevicePixelAxis(static_cast<double>(devicePixels) / pixels, std::move(starts));
}

double DevicePixelAxis::DevicePosition(double p) const {
    const int pixel = static_cast<int>(std::floor(p));
    if (pixel < 0) return starts_.front() + p * scale_;
    if (pixel >= Pixels()) return starts_.back() + (p - Pixels()) * scale_;
    return starts_[pixel] + (p - pixel) * (starts_[pixel + 1] - starts_[pixel]);
}

int DevicePixelAxis::PixelAt(int d) const {
    if (d < starts_.front()) return static_cast<int>(std::floor((d - deviceStart_) / scale_));
    if (d >= starts_.back()) {
        return Pixels() + static_cast<int>(std::floor((d - starts_.back()) / scale_));
    }
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), d) - starts_.begin()) - 1;
}

QRect DeviceRect(const QRect& pixels, const DevicePixelAxis& across, const DevicePixelAxis& down) {
    const auto edge = [](const DevicePixelAxis& axis, int p) {
        return axis.FirstDevicePixel(std::clamp(p, 0, axis.Pixels())) - axis.FirstDevicePixel(0);
    };
    return QRect(QPoint(edge(across, pixels.left()), edge(down, pixels.top())),
                 QPoint(edge(across, pixels.right() + 1) - 1, edge(down, pixels.bottom() + 1) - 1));
}

}  // namespace seawrangler
