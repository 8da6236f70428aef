#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// A follow camera that also scales a group of menu buttons in when it starts.
class cam : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> player;
    Handle<SceneObject> mainBtns;

    void onStarted() override;
    void onAfterUpdates() override;

  private:
    Vec3 offset;
};

}  // namespace quorvik
