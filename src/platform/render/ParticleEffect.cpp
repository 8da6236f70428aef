/*
 * Keeps the emission window and burst count of a particle effect. play() restarts the window that
 * isEmitting() checks against the time since start. emit() stamps its burst with the frame number,
 * so burstThisFrame() sees it expire without a reset step.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/time/Time.h"

namespace quorvik {

namespace {

// More than any effect needs at once; a larger request is a mistake, not a bigger burst.
constexpr int kMaxBurst = 1000;

}  // namespace

void ParticleEffect::describe(ClassInfo& c) {
    c.field("particlesPerSecond", &ParticleEffect::particlesPerSecond)
        .field("particleLifetime", &ParticleEffect::particleLifetime)
        .field("particleSize", &ParticleEffect::particleSize)
        .field("particleSpeed", &ParticleEffect::particleSpeed)
        .field("particleColor", &ParticleEffect::particleColor)
        .field("duration", &ParticleEffect::duration)
        .field("gravity", &ParticleEffect::gravity)
        .field("moveWithObject", &ParticleEffect::moveWithObject)
        .op("Play", &ParticleEffect::play)
        .op("Stop", &ParticleEffect::stop)
        .op("Emit", &ParticleEffect::emit)
        .op("isEmitting", &ParticleEffect::isEmitting)
        .op("burstThisFrame", &ParticleEffect::burstThisFrame);
}

bool ParticleEffect::isEmitting() const {
    if (!isActiveAndEnabled() || stopped_) {
        return false;
    }
    // The end is exclusive: started at 2.0 with a duration of 0.5, it emits at 2.4 but not at 2.5.
    // Zero or less never runs out.
    return duration <= 0.0f || time().sinceStart() - startedAt_ < duration;
}

void ParticleEffect::play() {
    stopped_ = false;
    startedAt_ = time().sinceStart();
}

void ParticleEffect::emit(int count) {
    const std::uint64_t frame = time().frameCount();
    // The first request of a frame drops the older total; later ones add up, so 700 then 600 end
    // at 1000.
    if (burstFrame_ != frame) {
        burstFrame_ = frame;
        burst_ = 0;
    }
    burst_ = std::clamp(burst_ + std::max(count, 0), 0, kMaxBurst);
}

int ParticleEffect::burstThisFrame() const {
    return burstFrame_ == time().frameCount() ? burst_ : 0;
}

}  // namespace quorvik
