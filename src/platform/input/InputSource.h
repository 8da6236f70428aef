#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace quorvik {

// Where the player's input comes from: the front end's window, or a script in tests and
// scenario runs. The input service drains it once per frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends everything that happened since the last call, oldest first.
    virtual void poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace quorvik
