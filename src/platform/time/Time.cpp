#include "platform/time/Time.h"

namespace quorvik {

void Time::beginFrame(double unscaledSeconds) {
    if (unscaledSeconds < 0.0) {
        unscaledSeconds = 0.0;
    }
    unscaledFrameTime_ = static_cast<float>(unscaledSeconds);
    frameTime_ = static_cast<float>(unscaledSeconds * timeScale_);
    unscaledSinceStart_ += unscaledSeconds;
    sinceStart_ += unscaledSeconds * timeScale_;
    ++frameCount_;
}

}  // namespace quorvik
