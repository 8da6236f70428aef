/*
 * Simulates particles on the CPU and turns them into camera-facing triangles. Once a frame
 * update() matches the world's effects with kept emitters, lets each emitter carry its old
 * particles and make new ones, then moves, ages and removes particles. vertices() can then be
 * called for several cameras without advancing the simulation. It relies on update() having
 * removed expired particles, and its result is overwritten by the next call.
 */
#include "frontend/gl/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

namespace {

// A new effect first throws out this share of a second's particles at once.
constexpr float kBurstSeconds = 0.3f;
// Speed decays as exp(-1.8 t), so about 17% of it is left after one second, whatever the frame
// rate.
constexpr float kDrag = 1.8f;
constexpr std::size_t kMaxParticles = 4000;
// A particle's quad is this many times its nominal size: its soft edge fades early.
constexpr float kSizeScale = 2.5f;

}  // namespace

// The reference points into emitters_, so it holds only until the next emitter is added or erased.
ParticleSystem::Emitter& ParticleSystem::emitterFor(const ParticleEffect& effect) {
    for (Emitter& e : emitters_) {
        if (e.effect.lock().get() == &effect) {
            return e;
        }
    }
    Emitter e;
    // A weak pointer keeps no effect alive, and an expired one locks to null, so a new effect at a
    // reused address gets its own emitter.
    e.effect = std::static_pointer_cast<const ParticleEffect>(effect.shared_from_this());
    e.id = nextId_++;
    e.origin = effect.object().transform().position();
    emitters_.push_back(e);
    return emitters_.back();
}

void ParticleSystem::emit(const ParticleEffect& effect, const Emitter& emitter, int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> share(0.4f, 1.0f);
    // The cap is shared by all emitters; particles refused here are dropped, not owed to a later
    // frame.
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        Vec3 dir;
        // Redrawing points outside the unit sphere keeps directions even, where a cube would
        // favour its corners; points too near the centre have no reliable direction.
        do {
            dir = {unit(random_), unit(random_), unit(random_)};
        } while (dir.lengthSquared() > 1.0f || dir.lengthSquared() < 1e-4f);
        Particle p;
        p.position = emitter.origin;
        p.velocity = dir.normalized() * (effect.particleSpeed * share(random_));
        p.colour = effect.particleColor;
        p.size = effect.particleSize * share(random_) * kSizeScale;
        // The floor also keeps the division by lifetime in vertices() away from zero.
        p.lifetime = std::max(0.05f, effect.particleLifetime * share(random_));
        p.gravity = effect.gravity;
        p.follows = effect.moveWithObject ? emitter.id : 0;
        particles_.push_back(p);
    }
}

void ParticleSystem::updateEmitter(const ParticleEffect& effect, Emitter& e, float frameTime) {
    const Vec3 origin = effect.object().transform().position();
    // The particles made so far move first, so that those made now start at the new place.
    if (effect.moveWithObject && origin != e.origin) {
        carry(e.id, origin - e.origin);
    }
    e.origin = origin;
    const bool emitting = effect.isEmitting();
    int count = effect.burstThisFrame();
    if (emitting) {
        if (!e.wasEmitting) {
            e.owed += effect.particlesPerSecond * kBurstSeconds;
        }
        // At 100 particles a second and a frame of 0.016 s, a starting effect owes 30 + 1.6: 31
        // are made now and 0.6 is kept for the next frame.
        e.owed += effect.particlesPerSecond * frameTime;
        const int now = static_cast<int>(e.owed);
        e.owed -= static_cast<float>(now);
        count += now;
    } else {
        e.owed = 0.0f;
    }
    e.wasEmitting = emitting;
    emit(effect, e, count);
}

void ParticleSystem::carry(std::uint32_t emitter, const Vec3& delta) {
    for (Particle& p : particles_) {
        if (p.follows == emitter) {
            p.position += delta;
        }
    }
}

void ParticleSystem::update(const World& world, float frameTime) {
    for (Emitter& e : emitters_) {
        e.seen = false;
    }
    for (const ParticleEffect* effect : world.findComponents<ParticleEffect>()) {
        Emitter& e = emitterFor(*effect);
        e.seen = true;
        updateEmitter(*effect, e, frameTime);
    }
    // Only the emitter goes; its particles fly on until their own lifetime ends.
    std::erase_if(emitters_, [](const Emitter& e) { return !e.seen; });
    const float slow = std::exp(-kDrag * frameTime);
    for (Particle& p : particles_) {
        p.velocity.y -= p.gravity * frameTime;
        p.position += p.velocity * frameTime;
        p.velocity *= slow;
        p.age += frameTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

const std::vector<float>& ParticleSystem::vertices(const Vec3& right, const Vec3& up) {
    vertices_.clear();
    const auto corner = [this](const Vec3& p, float u, float v, const Color& c) {
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    };
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        // Half the quad's side: a particle shrinks linearly towards 40% of its size while its
        // alpha falls towards zero.
        const float half = p.size * (1.0f - 0.6f * life) * 0.5f;
        Color c = p.colour;
        c.a *= 1.0f - life;
        const Vec3 r = right * half;
        const Vec3 u = up * half;
        corner(p.position - r - u, 0, 0, c);
        corner(p.position + r - u, 1, 0, c);
        corner(p.position + r + u, 1, 1, c);
        corner(p.position - r - u, 0, 0, c);
        corner(p.position + r + u, 1, 1, c);
        corner(p.position - r + u, 0, 1, c);
    }
    return vertices_;
}

}  // namespace quorvik
