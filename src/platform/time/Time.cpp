#include "platform/time/Time.h"

#include <cmath>

#include "platform/core/Log.h"

namespace quorvik {

void Time::beginFrame(double unscaledSeconds) {
    // A clock that jumps back, or gives no number at all, makes a frame of no time: anything
    // else would run every timer, tween and total of the app into NaN for good.
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0) {
        if (!std::isfinite(unscaledSeconds)) {
            Log::warningf("Frame time {} is not a finite number; the frame counts as 0 s",
                          unscaledSeconds);
        }
        unscaledSeconds = 0.0;
    }
    unscaledFrameTime_ = static_cast<float>(unscaledSeconds);
    frameTime_ = static_cast<float>(unscaledSeconds * timeScale_);
    unscaledSinceStart_ += unscaledSeconds;
    sinceStart_ += unscaledSeconds * timeScale_;
    ++frameCount_;
}

}  // namespace quorvik
