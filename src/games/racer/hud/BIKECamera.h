#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// The race's follow camera: it keeps the current view's offset behind the rider in depth only,
// and after a crash glides forward briefly and stops.
class BIKECamera : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> targetTrans;
    Handle<SceneObject> thisTransform;
    static Handle<BIKECamera>& Static();
    // One offset and one set of Euler angles per view.
    std::vector<Vec3> OffectTypes;
    std::vector<Vec3> camRotations;
    Vec3 offset;
    bool justOnce = false;
    float speed = 0.2f;
    int camIndex = 0;

    void onStarted() override;
    void onAfterUpdates() override;

    // The next view, wrapping round after the last.
    void ChangeCamera();
    void disableScript();
};

}  // namespace quorvik
