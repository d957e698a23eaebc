// The quarter turn, done the device-independent way: the source is read into a
// bottom-up buffer of 24-bit rows, the bytes are rearranged into a top-down
// buffer, and that buffer is written to the target.
#include "render/TurnImage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace seawrangler {

namespace {

constexpr int kBytesPerPixel = 3;  // blue, green, red
constexpr int kRowAlignment = 4;   // every row is padded to whole 4-byte words

enum ByteOffset { kBlue = 0, kGreen = 1, kRed = 2 };

using PixelBuffer = std::vector<std::uint8_t>;

// The bytes of one row of pixels, padding included.
int RowBytes(int pixels) {
    return (kBytesPerPixel * pixels + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

// Describes a buffer of 24-bit rows: a positive height means the first row
// is the bottom row of the image, a negative one that it is the top row.
struct BufferHeader {
    int width;
    int height;

    int Rows() const { return height < 0 ? -height : height; }
    bool BottomUp() const { return height > 0; }
    int ImageRow(int bufferRow) const { return BottomUp() ? Rows() - 1 - bufferRow : bufferRow; }
};

// Reads the header's rectangle at (0, 0) of picture into buffer. Pixels the
// picture does not have stay zero, as in a freshly made bitmap.
void ReadRows(const Picture& picture, const BufferHeader& header, PixelBuffer& buffer) {
    const int rowBytes = RowBytes(header.width);
    for (int row = 0; row < header.Rows(); ++row) {
        const int y = header.ImageRow(row);
        if (y >= picture.Height()) continue;
        for (int x = 0; x < header.width && x < picture.Width(); ++x) {
            const QRgb rgb = picture.Pixel(x, y);
            std::uint8_t* pixel = &buffer[row * rowBytes + kBytesPerPixel * x];
            pixel[kBlue] = static_cast<std::uint8_t>(qBlue(rgb));
            pixel[kGreen] = static_cast<std::uint8_t>(qGreen(rgb));
            pixel[kRed] = static_cast<std::uint8_t>(qRed(rgb));
        }
    }
}

// Writes buffer to the header's rectangle at (0, 0) of picture, clipped to
// the picture.
void WriteRows(Picture& picture, const BufferHeader& header, const PixelBuffer& buffer) {
    const int rowBytes = RowBytes(header.width);
    for (int row = 0; row < header.Rows(); ++row) {
        const int y = header.ImageRow(row);
        if (y >= picture.Height()) continue;
        for (int x = 0; x < header.width && x < picture.Width(); ++x) {
            const std::uint8_t* pixel = &buffer[row * rowBytes + kBytesPerPixel * x];
            picture.SetPixel(x, y, qRgb(pixel[kRed], pixel[kGreen], pixel[kBlue]));
        }
    }
}

}  // namespace

void TurnImage(const Picture& source, Picture& target, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Taken before the pixels are written, which may be the source's own.
    const bool wholePictures = source.Width() == width && source.Height() == height &&
                               target.Width() == height && target.Height() == width;
    std::optional<Drawing> turned;
    if (wholePictures) turned = source.StrokesDrawn().QuarterTurned(width);

    // 1. Row sizes and both buffers, zero-filled.
    const int sourceRowBytes = RowBytes(width);
    const int targetRowBytes = RowBytes(height);
    PixelBuffer sourceBuffer(static_cast<std::size_t>(height) * sourceRowBytes);
    PixelBuffer targetBuffer(static_cast<std::size_t>(width) * targetRowBytes);

    // 2. The source is described bottom-up.
    BufferHeader header{width, height};

    // 3.-5. The whole source image into the source buffer.
    ReadRows(source, header, sourceBuffer);

    // 6. Source columns from the right become target rows from the top. With
    // the source rows bottom-up and the target rows top-down, target pixel
    // (x', y') receives source pixel (width - 1 - y', x').
    for (int i = 1; i <= width; ++i) {
        for (int k = 1; k <= height; ++k) {
            const int from = (k - 1) * sourceRowBytes + kBytesPerPixel * (width - i);
            const int to = (i - 1) * targetRowBytes + kBytesPerPixel * (height - k);
            for (int c = 0; c < kBytesPerPixel; ++c) targetBuffer[to + c] = sourceBuffer[from + c];
        }
    }

    // 7. The result is height wide and width tall, described top-down.
    header = BufferHeader{height, -width};

    // 8. The target rectangle from the target buffer.
    WriteRows(target, header, targetBuffer);
    if (turned) target.TakeStrokes(std::move(*turned));
}

QImage TurnedCounterClockwise(const QImage& image, int quarterTurns) {
    QImage turned = image;
    for (int turn = 0; turn < quarterTurns % kQuarterTurns; ++turn) {
        const QImage before = turned;
        turned = QImage(before.height(), before.width(), before.format());
        for (int y = 0; y < turned.height(); ++y) {
            for (int x = 0; x < turned.width(); ++x) {
                turned.setPixel(x, y, before.pixel(before.width() - 1 - y, x));
            }
        }
    }
    return turned;
}

}  // namespace seawrangler
