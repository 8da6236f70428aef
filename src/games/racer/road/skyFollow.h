#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// Keeps the level's backdrop at a fixed offset from the rider, at a fixed height; after the
// crash it stays where it is.
class skyFollow : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> targetTrans;
    Handle<SceneObject> thisTransform;
    Vec3 offset;
    bool justOnce = false;
    float speed = 0.2f;

    void onStarted() override;
    void onAfterUpdates() override;
};

}  // namespace quorvik
