#pragma once

// Internal to the physics layer: which colliders are tested against each other.

#include <btBulletDynamicsCommon.h>

namespace quorvik {

class ColliderState;

// The pairing rules, as the broadphase's filter: two colliders meet only when one belongs to a
// body; colliders of one body never meet; two solids meet only when a body that is not
// kinematic is involved, since nothing else would respond or report.
class PairFilter : public btOverlapFilterCallback {
  public:
    static bool allows(const btCollisionObject* a, const btCollisionObject* b);
    static bool allows(const ColliderState& a, const btCollisionObject* b);

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace quorvik
