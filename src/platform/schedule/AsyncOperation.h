#pragma once

namespace quorvik {

// A request that finishes later (an asynchronous scene load, a web request): its progress and
// whether it is done. Routines wait on it with waitFor().
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    // From 0 to 1.
    float progress() const { return progress_; }
    void setProgress(float progress) { progress_ = progress; }
    void finish() {
        progress_ = 1.0f;
        done_ = true;
    }

  private:
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace quorvik
