#pragma once

#include <chrono>

namespace quorvik {

// Adds up the wall-clock time spent in one section of code (a service's step), so that
// benchmarks and the frame-time overlay can tell where a frame goes.
class TimeSpent {
  public:
    using Clock = std::chrono::steady_clock;

    // Adds the time from its making to its end.
    class Scope {
      public:
        explicit Scope(TimeSpent& owner) : owner_(owner), start_(Clock::now()) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { owner_.total_ += Clock::now() - start_; }

      private:
        TimeSpent& owner_;
        Clock::time_point start_;
    };

    double seconds() const { return std::chrono::duration<double>(total_).count(); }

  private:
    Clock::duration total_{};
};

}  // namespace quorvik
