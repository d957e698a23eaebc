// Where a board's pixels fall on a scaled display: grid lines equally thick,
// squares within one device pixel of each other, edges on the device pixel
// edge nearest their exact place, and the way back from a device pixel to the
// picture pixel drawn on it.
#include <gtest/gtest.h>

#include <cmath>

#include "render/BoardGeometry.h"
#include "render/DevicePixelAxis.h"

namespace seawrangler {
namespace {

struct ScaleCase {
    const char* name;
    double scale;
    int lineThickness;  // device pixels
    int smallestSquare;  // device pixels across a square's tile
    int largestSquare;
};

const ScaleCase kScales[] = {
    {"unscaled", 1, 1, 24, 24},  {"by_1_25", 1.25, 1, 30, 31}, {"by_1_5", 1.5, 1, 36, 37},
    {"by_2", 2, 2, 48, 48},      {"by_3", 3, 3, 72, 72},
};

// The picture's logical place in the window: at its corner, and where the
// boards stand, which lands between device pixels at 1.25 and 1.5.
const int kLogicalStarts[] = {0, 13, 373};

bool IsLine(int p) { return p == 0 || p % kSquarePitch == kGridLineOffset; }

class DevicePixelAxisTest : public ::testing::TestWithParam<ScaleCase> {
protected:
    template <typename Check>
    void ForEachStart(Check check) {
        for (int logical : kLogicalStarts) {
            SCOPED_TRACE(logical);
            const double start = logical * GetParam().scale;
            check(DevicePixelAxis(kBoardPixels, start, GetParam().scale), start);
        }
    }

    static int Span(const DevicePixelAxis& axis, int from, int to) {
        return axis.FirstDevicePixel(to) - axis.FirstDevicePixel(from);
    }
};

TEST_P(DevicePixelAxisTest, EveryLineOfTheGridIsEquallyThick) {
    EXPECT_EQ(DevicePixelAxis::LineThickness(GetParam().scale), GetParam().lineThickness);
    ForEachStart([&](const DevicePixelAxis& axis, double) {
        for (int p = 0; p < kBoardPixels; ++p) {
            if (IsLine(p)) {
                EXPECT_EQ(Span(axis, p, p + 1), GetParam().lineThickness) << p;
            }
        }
    });
}

TEST_P(DevicePixelAxisTest, SquaresDifferByOneDevicePixelAtMost) {
    ForEachStart([&](const DevicePixelAxis& axis, double) {
        for (int column = 1; column <= kBoardSize; ++column) {
            const int tile = Span(axis, kSquarePitch * column, kSquarePitch * column + kTile);
            EXPECT_GE(tile, GetParam().smallestSquare) << column;
            EXPECT_LE(tile, GetParam().largestSquare) << column;
        }
    });
}

TEST_P(DevicePixelAxisTest, SquareEdgesLieOnTheDevicePixelEdgeNearestTheirPlace) {
    ForEachStart([&](const DevicePixelAxis& axis, double start) {
        for (int edge = 0; edge <= kBoardSize + 1; ++edge) {
            const double exact = start + kSquarePitch * edge * GetParam().scale;
            EXPECT_EQ(axis.FirstDevicePixel(kSquarePitch * edge), std::lround(exact)) << edge;
        }
    });
}

TEST_P(DevicePixelAxisTest, EachDevicePixelLeadsBackToThePixelDrawnOnIt) {
    ForEachStart([&](const DevicePixelAxis& axis, double) {
        for (int p = 0; p < kBoardPixels; ++p) {
            ASSERT_GT(Span(axis, p, p + 1), 0) << "pixel " << p << " is not shown";
            for (int d = axis.FirstDevicePixel(p); d < axis.FirstDevicePixel(p + 1); ++d) {
                EXPECT_EQ(axis.PixelAt(d), p) << "device pixel " << d;
            }
        }
        EXPECT_LT(axis.PixelAt(axis.FirstDevicePixel(0) - 1), 0);
        EXPECT_GE(axis.PixelAt(axis.FirstDevicePixel(kBoardPixels)), kBoardPixels);
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, DevicePixelAxisTest, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DevicePixelAxisUnscaled, EachPixelIsItsOwnDevicePixel) {
    const int start = 13;
    const DevicePixelAxis axis(kBoardPixels, start, 1);
    for (int p = 0; p <= kBoardPixels; ++p) EXPECT_EQ(axis.FirstDevicePixel(p), start + p);
    for (int d = start - kSquarePitch; d < start + kBoardPixels + kSquarePitch; ++d) {
        EXPECT_EQ(axis.PixelAt(d), d - start);
    }
}

}  // namespace
}  // namespace seawrangler
