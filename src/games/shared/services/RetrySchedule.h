#pragma once

namespace quorvik {

// The waits between repeated requests to a network that keeps failing: the first retry after
// `first` seconds, each later one after twice the wait before, never more than `cap`. A success
// starts the schedule over.
class RetrySchedule {
  public:
    static constexpr double kFirstSeconds = 1.0;
    static constexpr double kCapSeconds = 60.0;

    explicit RetrySchedule(double first = kFirstSeconds, double cap = kCapSeconds)
        : first_(first), cap_(cap), next_(first) {}

    // The wait before the next retry; the one after it is longer.
    double nextDelay();
    void reset() { next_ = first_; }

  private:
    double first_;
    double cap_;
    double next_;
};

}  // namespace quorvik
