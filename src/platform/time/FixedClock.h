#pragma once

#include "platform/time/Clock.h"

namespace quorvik {

// Every frame lasts the same time, so headless runs are exactly repeatable.
class FixedClock : public Clock {
  public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    explicit FixedClock(double step = kDefaultStep) : step_(step) {}
    double nextFrameSeconds() override { return step_; }
    void setStep(double step) { step_ = step > 0.0 ? step : kDefaultStep; }
    double step() const { return step_; }

  private:
    double step_;
};

}  // namespace quorvik
