#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// Keeps the camera at the falling ball's position plus an offset; it stays put while the ball
// waits or is dead, and never turns.
class CameraController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> player;
    Vec3 offset;

    void onAfterUpdates() override;
};

}  // namespace quorvik
