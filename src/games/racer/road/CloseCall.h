#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Collider;

// A near-miss zone beside a traffic vehicle: entering it tops up the nitrous, and riding
// through it (more than 20 units) pays the coin bonus.
class CloseCall : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Vec3 entrancePoint;

    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;
};

}  // namespace quorvik
