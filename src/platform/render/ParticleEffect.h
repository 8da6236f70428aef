#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

// A burst or stream of particles from its object. It emits while it runs (enabled, on an
// active object) and has not been stopped; the front end makes and moves the particles.
class ParticleEffect : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    float particlesPerSecond = 10.0f;
    float particleLifetime = 1.0f;  // seconds each particle lives
    float particleSize = 0.2f;
    float particleSpeed = 1.0f;
    Color particleColor = Color::white();

    bool isEmitting() const { return isActiveAndEnabled() && !stopped_; }
    // Emits again after stop(); switching the object on also starts it afresh.
    void play() { stopped_ = false; }
    void stop() { stopped_ = true; }

    void onEnabled() override { stopped_ = false; }

  private:
    bool stopped_ = false;
};

}  // namespace quorvik
