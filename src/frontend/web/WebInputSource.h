#pragma once

#include <memory>

#include "frontend/web/WebTilt.h"
#include "platform/input/InputSource.h"

namespace quorvik {

// The window's input in the browser: what the window's own source reports (touches, keys and
// the keys' tilt), plus the phone's tilt from the orientation sensor and the back gesture as
// presses of "back". Each press is down for one frame and up in the next, as a phone's key is:
// a key that went down and up in one frame would read as released too, and a menu that quits
// on the release (the racer's title panel) would quit where the player asked for the hub.
class WebInputSource : public InputSource {
  public:
    explicit WebInputSource(std::unique_ptr<InputSource> window) : window_(std::move(window)) {}

    void poll(std::vector<InputEvent>& events) override;

  private:
    void pressBack(std::vector<InputEvent>& events);

    std::unique_ptr<InputSource> window_;
    int backPressesOwed_ = 0;
    bool backDown_ = false;
    bool tiltSeen_ = false;
    WebTilt tilt_;
};

}  // namespace quorvik
