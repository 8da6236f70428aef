#pragma once

#include <memory>

#include "platform/time/Clock.h"

namespace quorvik {

// Passes another clock's frame times through and keeps the last one exactly, for a session
// recording.
class RecordingClock : public Clock {
  public:
    explicit RecordingClock(std::unique_ptr<Clock> inner) : inner_(std::move(inner)) {}
    double nextFrameSeconds() override {
        last_ = inner_->nextFrameSeconds();
        return last_;
    }
    double last() const { return last_; }

  private:
    std::unique_ptr<Clock> inner_;
    double last_ = 0.0;
};

}  // namespace quorvik
