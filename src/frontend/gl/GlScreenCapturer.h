#pragma once

#include "platform/device/ScreenCapturer.h"

namespace quorvik {

class Window;

// Reads the game area of the frame being drawn back from the GPU (before it is shown), the
// letterbox bars left out.
class GlScreenCapturer : public ScreenCapturer {
  public:
    explicit GlScreenCapturer(const Window& window) : window_(window) {}

    bool capture(int screenWidth, int screenHeight, CapturedImage& image,
                 std::string* error) override;

  private:
    const Window& window_;
};

}  // namespace quorvik
