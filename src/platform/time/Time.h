#pragma once

#include <cmath>
#include <cstdint>

namespace quorvik {

// The frame's clock values as components read them. Scaled values follow the time scale;
// inside a physics step the frame time is the fixed step.
class Time {
  public:
    static constexpr float kPhysicsStep = 0.02f;

    float frameTime() const { return inPhysicsStep_ ? kPhysicsStep * timeScale_ : frameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    float timeScale() const { return timeScale_; }
    // A negative scale is taken as 0; one that is not a finite number leaves the scale as it is.
    void setTimeScale(float scale) {
        if (std::isfinite(scale)) {
            timeScale_ = scale > 0.0f ? scale : 0.0f;
        }
    }
    double sinceStart() const { return sinceStart_; }
    double unscaledSinceStart() const { return unscaledSinceStart_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float physicsStep() const { return kPhysicsStep; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Called by the runtime at the start of each frame with the real time that passed.
    void beginFrame(double unscaledSeconds);
    void setInPhysicsStep(bool inStep) { inPhysicsStep_ = inStep; }

  private:
    float frameTime_ = 0.0f;
    float unscaledFrameTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double sinceStart_ = 0.0;
    double unscaledSinceStart_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace quorvik
