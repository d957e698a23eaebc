// Two images compared pixel by pixel in a test, a failure saying where they
// first differ rather than printing their bytes.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <ios>

namespace seawrangler::test {

inline ::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << actual.width() << 'x' << actual.height()
                                             << " pixels where " << expected.width() << 'x'
                                             << expected.height() << " were expected";
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
            return ::testing::AssertionFailure()
                   << "pixel " << x << ',' << y << " is " << std::hex << actual.pixel(x, y)
                   << " where " << expected.pixel(x, y) << " was expected";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace seawrangler::test
