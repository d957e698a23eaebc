// The three raster operations of the block copies, and one row of pixels
// combined by one of them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace seawrangler {

inline constexpr int kRgbBytesPerPixel = 3;  // Format_RGB888 stores red, green, blue

// With their usual codes.
enum RasterOp : unsigned {
    SRCCOPY = 0x00CC0020,   // destination = source
    SRCAND = 0x008800C6,    // destination = destination AND source
    SRCPAINT = 0x00EE0086,  // destination = destination OR source
};

// One row of a block copy. The operation is chosen once a row, not once a
// byte, so each case is a plain loop the compiler can widen.
inline void CombineRow(std::uint8_t* destination, const std::uint8_t* source, int bytes,
                       RasterOp op) {
    switch (op) {
    case SRCCOPY:
        std::copy_n(source, bytes, destination);
        return;
    case SRCAND:
        for (int i = 0; i < bytes; ++i) destination[i] &= source[i];
        return;
    case SRCPAINT:
        for (int i = 0; i < bytes; ++i) destination[i] |= source[i];
        return;
    }
}

}  // namespace seawrangler
