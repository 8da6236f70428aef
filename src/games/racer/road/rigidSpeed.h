#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// A gauge needle turned by the vertical speed of its object's rigid body, in degrees.
class rigidSpeed : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> needle;

    void onFrame() override;
};

}  // namespace quorvik
