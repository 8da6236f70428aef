#pragma once

#include <chrono>
#include <functional>

namespace quorvik {

// The one pacer of the app's frames where nothing else paces them (a window whose swap does not
// wait for the display, a headless run on the real clock): it sleeps between frames, never
// spins. Each frame has a slot one period after the one before. A frame that ends early sleeps
// to its slot's end; one that ends late by less than a period starts the next at once and the
// slots stay where they were, so a short hitch is caught up and the rate holds; one later than
// that (a stall: a load, a window drag) starts the slots again from its end, so no run of frames
// rushes to make up for lost time. Game time does not depend on it: the clock measures frames.
class FramePacer {
  public:
    using WallClock = std::chrono::steady_clock;
    using Now = std::function<WallClock::time_point()>;
    using SleepUntil = std::function<void(WallClock::time_point)>;

    // `now` and `sleepUntil` are the steady clock and the thread's sleep unless told (tests).
    explicit FramePacer(double periodSeconds, Now now = {}, SleepUntil sleepUntil = {});

    double period() const { return std::chrono::duration<double>(period_).count(); }
    void setPeriod(double seconds);
    // The next slot starts now (before the first frame).
    void restart();
    // After a frame: sleeps to the end of the next frame's slot, if it is still ahead.
    void wait();
    // The time wait() would sleep until for a frame ending at `now`; it moves on to that slot.
    WallClock::time_point nextSlot(WallClock::time_point now);

  private:
    WallClock::duration period_;
    WallClock::time_point slot_{};
    Now now_;
    SleepUntil sleepUntil_;
};

}  // namespace quorvik
