#pragma once

namespace quorvik {

// Where frame times come from: real time in the window, a fixed step in headless runs.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the previous frame.
    virtual double nextFrameSeconds() = 0;
};

}  // namespace quorvik
