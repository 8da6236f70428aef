/*
 * Fills an image with one colour, scaled so that the longer screen side becomes kLongSide pixels.
 */
#include "platform/device/SolidColorCapturer.h"

#include <algorithm>

namespace quorvik {

bool SolidColorCapturer::capture(int screenWidth, int screenHeight, CapturedImage& image,
                                 std::string* error) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        if (error != nullptr) {
            *error = "the screen has no size";
        }
        return false;
    }
    const int longSide = std::max(screenWidth, screenHeight);
    // Multiplying before dividing keeps the proportions in whole numbers: 1080 x 1920 gives 1080 *
    // 64 / 1920 = 36 by 64. The minimum of 1 matters for very thin screens, where 10 * 64 / 1920
    // would be 0.
    image.width = std::max(1, screenWidth * kLongSide / longSide);
    image.height = std::max(1, screenHeight * kLongSide / longSide);
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    image.rgba.resize(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        std::copy(rgba_.begin(), rgba_.end(), image.rgba.begin() + i * 4);
    }
    return true;
}

}  // namespace quorvik
