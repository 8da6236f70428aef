#pragma once

#include <cstddef>

#include "platform/device/CapturedImage.h"

namespace quorvik::test {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The average colour of a box of a capture, in window pixels from the top-left corner.
inline Rgb averageOf(const CapturedImage& image, int x0, int y0, int x1, int y1) {
    long r = 0;
    long g = 0;
    long b = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
            r += image.rgba[i];
            g += image.rgba[i + 1];
            b += image.rgba[i + 2];
            ++n;
        }
    }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

}  // namespace quorvik::test
