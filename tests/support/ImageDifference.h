#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/device/CapturedImage.h"

namespace quorvik::test {

// How two captures of the same size differ, by each pixel's largest channel difference.
struct ImageDifference {
    std::size_t pixels = 0;
    std::size_t differing = 0;  // by more than the levels asked for
    int largest = 0;

    double share() const {
        return pixels == 0 ? 0.0 : static_cast<double>(differing) / static_cast<double>(pixels);
    }
};

inline ImageDifference differenceOf(const CapturedImage& a, const CapturedImage& b, int levels) {
    ImageDifference d;
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int pixel = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            pixel = std::max(pixel, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        }
        d.largest = std::max(d.largest, pixel);
        d.differing += pixel > levels ? 1 : 0;
        ++d.pixels;
    }
    return d;
}

}  // namespace quorvik::test
