#pragma once

#include <array>
#include <cstdint>

#include "platform/device/ScreenCapturer.h"

namespace quorvik {

// The headless stand-in for a screen capture: a small picture in one colour with the screen's
// proportions, so that screenshot files exist and are valid without a renderer.
class SolidColorCapturer : public ScreenCapturer {
  public:
    static constexpr int kLongSide = 64;

    explicit SolidColorCapturer(std::array<std::uint8_t, 4> rgba = {40, 60, 90, 255})
        : rgba_(rgba) {}

    bool capture(int screenWidth, int screenHeight, CapturedImage& image,
                 std::string* error) override;

  private:
    std::array<std::uint8_t, 4> rgba_;
};

}  // namespace quorvik
