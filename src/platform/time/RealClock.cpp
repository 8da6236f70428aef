/*
 * Times each frame as the steady-clock gap since the previous call.
 */
#include "platform/time/RealClock.h"

#include <algorithm>

namespace quorvik {

double RealClock::nextFrameSeconds() {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / 60.0;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    // Time cut by the clamp is dropped, not carried over: a 3 s stall yields 0.1 once.
    last_ = now;
    return std::clamp(seconds, 0.0, kMaxFrameSeconds);
}

}  // namespace quorvik
