#pragma once

#include <memory>

#include "frontend/web/WebTilt.h"
#include "platform/input/InputSource.h"

namespace quorvik {

// The window's input in the browser: what the window's own source reports (touches, keys and
// the keys' tilt), plus the phone's tilt from the orientation sensor and the back gesture as
// presses of "back".
class WebInputSource : public InputSource {
  public:
    explicit WebInputSource(std::unique_ptr<InputSource> window) : window_(std::move(window)) {}

    void poll(std::vector<InputEvent>& events) override;

  private:
    std::unique_ptr<InputSource> window_;
    WebTilt tilt_;
};

}  // namespace quorvik
