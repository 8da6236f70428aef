/*
 * Keeps a running slot time that restart() sets from the clock and each wait() moves on, sleeping
 * only if the new slot lies ahead.
 */
#include "platform/time/FramePacer.h"

#include <thread>

namespace quorvik {

FramePacer::FramePacer(double periodSeconds, Now now, SleepUntil sleepUntil)
    : now_(now ? std::move(now) : Now([] { return WallClock::now(); })),
      sleepUntil_(sleepUntil ? std::move(sleepUntil) : SleepUntil([](WallClock::time_point t) {
          std::this_thread::sleep_until(t);
      })) {
    setPeriod(periodSeconds);
    restart();
}

void FramePacer::setPeriod(double seconds) {
    period_ =
        std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
}

void FramePacer::restart() {
    slot_ = now_();
}

void FramePacer::wait() {
    const WallClock::time_point now = now_();
    const WallClock::time_point until = nextSlot(now);
    if (until > now) {
        sleepUntil_(until);
    }
}

FramePacer::WallClock::time_point FramePacer::nextSlot(WallClock::time_point now) {
    slot_ += period_;
    // With a 10 ms period and the slot at 100, a frame ending at 115 keeps slot 110; one ending at
    // 125 is 15 late and moves it to 125.
    if (now - slot_ >= period_) {
        slot_ = now;
    }
    return slot_;
}

}  // namespace quorvik
