#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class GamePlayController;
class SceneObject;

// The level's tilt tutorial. It switches itself off as soon as the HUD switches it on, and
// that is what starts the race; it also counts, up to 3, the races in which it was switched on.
class TiltTuto : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> description;
    Vec3 originalScale;
    Handle<GamePlayController> controller;

    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace quorvik
