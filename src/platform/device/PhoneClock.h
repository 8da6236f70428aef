#pragma once

#include <cstdint>

#include "platform/device/LocalDateTime.h"

namespace quorvik {

// The phone's local date and time. It follows the system clock until it is set; a set clock
// (headless runs, tests, scripts) starts at the time given and moves on with real frame time,
// so a run on the fixed frame step reads the same times every time.
class PhoneClock {
  public:
    LocalDateTime now() const;
    std::int64_t ticks() const;

    // From now on the clock reads `time`, moving on as frames pass. An invalid date is refused
    // with an error line and the clock stays as it was.
    bool set(const LocalDateTime& time);
    void followSystem() { set_ = false; }
    bool isSet() const { return set_; }

    // Moves a set clock on (each frame boundary, by the real time that passed; tests may jump).
    // A clock that follows the system is not affected.
    void advance(double seconds);

  private:
    bool set_ = false;
    std::int64_t baseTicks_ = 0;
    double elapsedSeconds_ = 0.0;
};

}  // namespace quorvik
