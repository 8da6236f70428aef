#pragma once

// Internal to the physics layer: ray casts against the colliders.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/RaycastHit.h"

namespace quorvik {

class ColliderState;

// One ray cast: the library's callback for it, and the hits it turns into.
class RayCast : public btCollisionWorld::RayResultCallback {
  public:
    // The nearest hit (or every hit, nearest first) within maxDistance. A ray of zero or no
    // finite direction logs a line and hits nothing.
    static std::vector<RaycastHit> run(const btCollisionWorld& world, const Vec3& origin,
                                       const Vec3& direction, float maxDistance, bool hitTriggers,
                                       bool all);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

  private:
    struct Hit {
        ColliderState* collider;
        float fraction;
        btVector3 normal;
    };

    RayCast(bool hitTriggers, bool all);
    // The farthest any collider can be: a longer ray only loses precision.
    static float reachFrom(const btCollisionWorld& world, const Vec3& origin);

    bool hitTriggers_;
    bool all_;
    std::vector<Hit> hits_;
};

}  // namespace quorvik
