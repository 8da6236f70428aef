#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec3.h"

namespace quorvik {

class ParticleEffect;
class World;

// Makes and moves the particles of the scene's particle effects: a burst when an effect
// starts emitting, then a stream at its rate, and the bursts it asks for; each particle flies
// off in a random direction, slowing, falling by the effect's gravity, shrinking and fading over
// its lifetime. Its randomness is its own, so that drawing never changes the game's random
// draws.
class ParticleSystem {
  public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void update(const World& world, float frameTime);
    // Camera-facing quads (`right` and `up` are the camera's axes in the world), six corners
    // each of position, uv and colour: nine floats a corner.
    const std::vector<float>& vertices(const Vec3& right, const Vec3& up);
    std::size_t count() const { return particles_.size(); }

  private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color colour;
        float size = 0.2f;
        float age = 0.0f;
        float lifetime = 1.0f;
        float gravity = 0.0f;
        std::uint32_t follows = 0;  // the emitter whose moves it shares (0: none)
    };
    struct Emitter {
        std::weak_ptr<const ParticleEffect> effect;
        float owed = 0.0f;  // particles due but not yet made
        bool wasEmitting = false;
        bool seen = false;
        std::uint32_t id = 0;
        Vec3 origin;  // where the effect was at the last update
    };

    void emit(const ParticleEffect& effect, const Emitter& emitter, int count);
    void updateEmitter(const ParticleEffect& effect, Emitter& e, float frameTime);
    // Moves the particles of an emitter that carries its own along by `delta`.
    void carry(std::uint32_t emitter, const Vec3& delta);
    Emitter& emitterFor(const ParticleEffect& effect);

    std::vector<Particle> particles_;
    std::vector<Emitter> emitters_;
    std::vector<float> vertices_;
    std::uint32_t nextId_ = 1;
    std::minstd_rand random_{12345};
};

}  // namespace quorvik
