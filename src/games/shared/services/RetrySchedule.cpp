/*
 * Hands out doubling waits up to the cap: by default 1, 2, 4, 8, 16, 32, 60, 60 seconds.
 */
#include "shared/services/RetrySchedule.h"

#include <algorithm>

namespace quorvik {

double RetrySchedule::nextDelay() {
    const double delay = std::min(next_, cap_);
    next_ = std::min(next_ * 2.0, cap_);
    return delay;
}

}  // namespace quorvik
