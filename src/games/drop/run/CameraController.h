#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// Keeps the camera at the falling ball's position plus an offset; it stays put while the ball
// waits or is dead, and never turns. When the fall ends (a crash) it can shake briefly about
// where it stopped and come back to rest exactly there.
class CameraController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> player;
    Vec3 offset;
    // The crash shake: its length in real seconds (0: none) and its largest sideways swing.
    float shakeSeconds = 0.0f;
    float shakeAmount = 0.0f;

    void onAfterUpdates() override;

  private:
    void shake();

    bool wasFalling_ = false;
    float shakeLeft_ = 0.0f;
    Vec3 rest_;
};

}  // namespace quorvik
