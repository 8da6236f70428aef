#pragma once

// Internal to the physics layer: what a collider met on its way between two steps.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace quorvik {

class ColliderState;
class ContactTracker;

// Finds the triggers a collider crossed (or, for a trigger, everything it crossed) while it
// moved from one place to another, and tells the tracker. The volume swept is the shape
// stretched along the move; turning on the way is left out.
class PathSweep : public btBroadphaseAabbCallback {
  public:
    PathSweep();

    void run(ColliderState& mover, const btTransform& from, const btTransform& to,
             btBroadphaseInterface& broadphase, ContactTracker& contacts);

    bool process(const btBroadphaseProxy* proxy) override;

  private:
    // One distance query, with no penetration depth to work out.
    static bool touching(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                         const btTransform& bt);

    btConvexHullShape segment_;                    // the move, from its start
    std::vector<const btCollisionObject*> found_;  // kept to spare an allocation per sweep
};

}  // namespace quorvik
