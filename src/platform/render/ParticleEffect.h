#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

// A burst or stream of particles from its object. It emits while it runs (enabled, on an
// active object), has not been stopped and, with a duration, for that long after it started;
// emit() throws out a burst on demand. The front end makes and moves the particles.
class ParticleEffect : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    float particlesPerSecond = 10.0f;
    float particleLifetime = 1.0f;  // seconds each particle lives
    float particleSize = 0.2f;
    float particleSpeed = 1.0f;
    Color particleColor = Color::white();
    // Seconds of emission after the effect starts (0: until it is stopped), for a one-off
    // puff such as a crash.
    float duration = 0.0f;
    // Downward pull on its particles in units per second squared (pieces that drop away).
    float gravity = 0.0f;
    // Particles keep their place relative to the object as it moves (not as it turns), so a
    // burst on a falling ball stays around the ball instead of being left behind.
    bool moveWithObject = false;

    bool isEmitting() const;
    // Emits again after stop(); switching the object on also starts it afresh.
    void play();
    void stop() { stopped_ = true; }
    // Throws out `count` particles at once in this frame, whether or not it is emitting.
    void emit(int count);
    // The particles asked for by emit() in the frame now running (0 in any other frame).
    int burstThisFrame() const;

    void onEnabled() override { play(); }

  private:
    bool stopped_ = false;
    double startedAt_ = 0.0;
    std::uint64_t burstFrame_ = 0;
    int burst_ = 0;
};

}  // namespace quorvik
