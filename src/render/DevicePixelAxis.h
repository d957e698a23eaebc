// Where a picture's pixels fall on a scaled display, along one axis. The
// picture is laid out in squares of kSquarePitch pixels, the last of each its
// grid line; on the device every square edge lies on the device pixel edge
// nearest its exact place, every grid line is equally thick and the pixels of
// a square share what is left, so squares differ by one device pixel at most.
// At scale 1 each pixel is one device pixel.
#pragma once

#include <QRect>
#include <vector>

namespace seawrangler {

class DevicePixelAxis {
public:
    // pixels picture pixels from deviceStart, the picture's exact device
    // position in the window, at scale device pixels per pixel.
    DevicePixelAxis(int pixels, double deviceStart, double scale);
    // pixels pixels that are not laid out in squares, spread evenly over
    // devicePixels device pixels from device pixel 0: a tile on its own.
    static DevicePixelAxis Spread(int pixels, int devicePixels);

    // How many device pixels each grid line takes.
    static int LineThickness(double scale);

    // The first device pixel showing picture pixel p, 0 <= p <= pixels (for
    // pixels, the first device pixel beyond the picture).
    int FirstDevicePixel(int p) const { return starts_[p]; }
    // Where position p, in picture pixels and maybe between two, falls on
    // the device; beyond the picture, as far as the scale takes it.
    double DevicePosition(double p) const;
    double Scale() const { return scale_; }
    int Pixels() const { return static_cast<int>(starts_.size()) - 1; }
    // The picture pixel that device pixel d shows; before the picture and
    // beyond it, the pixel an unscaled count from its edge gives, as a
    // logical position outside the picture would.
    int PixelAt(int d) const;

    bool operator==(const DevicePixelAxis&) const = default;

private:
    DevicePixelAxis(double scale, std::vector<int> starts);

    double deviceStart_;
    double scale_;
    std::vector<int> starts_;
};

// The device pixels showing a rectangle of picture pixels, counted from the
// first device pixel of each axis.
QRect DeviceRect(const QRect& pixels, const DevicePixelAxis& across, const DevicePixelAxis& down);

}  // namespace seawrangler
