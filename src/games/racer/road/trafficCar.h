#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// A traffic vehicle. Vehicles stand still where the race controller puts them, remove each
// other when spawned overlapping, and clean themselves up once they are behind the rider and out
// of view.
class trafficCar : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> thisTrans;
    float speed = 0.0f;
    std::vector<Handle<SceneObject>> wheelObjs;
    float wheelTurnSpeed = 0.0f;
    bool justOnce = false;

    void onStarted() override;
    void onCollisionBegin(const Collision& collision) override;
    void onBecameHidden() override;

    // Sent by the rider's crash to the vehicle it hit.
    void StopCar();
};

}  // namespace quorvik
