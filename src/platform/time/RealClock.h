#pragma once

#include <chrono>

#include "platform/time/Clock.h"

namespace quorvik {

// Real elapsed time, clamped so that a stall (a window drag, a debugger) does not make the game
// jump ahead by seconds in one frame.
class RealClock : public Clock {
  public:
    static constexpr double kMaxFrameSeconds = 0.1;

    double nextFrameSeconds() override;

  private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace quorvik
