#pragma once

#include <string>

#include "platform/device/CapturedImage.h"

namespace quorvik {

// Where screenshot pixels come from: the front end reads back its last frame; headless runs
// use a stand-in picture.
class ScreenCapturer {
  public:
    virtual ~ScreenCapturer() = default;
    // Fills `image` for a screen of the given size; false, with the reason in `error`, when
    // there is nothing to capture.
    virtual bool capture(int screenWidth, int screenHeight, CapturedImage& image,
                         std::string* error) = 0;
};

}  // namespace quorvik
