#include "platform/render/ParticleEffect.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void ParticleEffect::describe(ClassInfo& c) {
    c.field("particlesPerSecond", &ParticleEffect::particlesPerSecond)
        .field("particleLifetime", &ParticleEffect::particleLifetime)
        .field("particleSize", &ParticleEffect::particleSize)
        .field("particleSpeed", &ParticleEffect::particleSpeed)
        .field("particleColor", &ParticleEffect::particleColor)
        .op("Play", &ParticleEffect::play)
        .op("Stop", &ParticleEffect::stop);
}

}  // namespace quorvik
