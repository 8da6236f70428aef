#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Collider;
class ParticleEffect;

// The weight of a run that the rules leave to the look: a ring passed chimes and throws a small
// burst around the ball, power mode hums for as long as it lasts, a crash breaks the ball into
// pieces of its own colour, and the play scene's buttons click. It sits on the ball's root beside
// PlayerController, sees the same contacts and only reads the run's state, so it never changes
// what the run does. Every sound goes through AudioManager::playEffect, so the sound switch
// silences it.
class RunFeedback : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<ParticleEffect> ringBurst;
    int ringBurstSize = 24;
    // The ball's pieces: shown with the crash particles, given the colour of the ball's model.
    Handle<ParticleEffect> ballPieces;

    // Bound to the play scene's buttons beside their own operations.
    void ButtonSound();

    void onFrame() override;
    void onTriggerBegin(Collider& other) override;
    void onDisabled() override;

  private:
    void followPower(bool wanted);
    void colourPieces();

    bool humming_ = false;
    bool wasFalling_ = false;
};

}  // namespace quorvik
