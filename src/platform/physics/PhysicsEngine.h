#pragma once

// Internal to the physics layer: the simulation behind PhysicsWorld, and the one place that
// keeps the library's objects in step with the scene.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PathSweep.h"
#include "platform/physics/RaycastHit.h"
#include "platform/time/TimeSpent.h"

namespace quorvik {

class BodyState;
class Collider;
class ColliderState;
class RigidBody;
class SceneObject;

class PhysicsEngine {
  public:
    PhysicsEngine();
    ~PhysicsEngine();
    PhysicsEngine(const PhysicsEngine&) = delete;
    PhysicsEngine& operator=(const PhysicsEngine&) = delete;

    // Called when colliders and bodies are enabled and disabled.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    // A collider's shape or scale changed: same contacts, new shape.
    void reshape(ColliderState& collider);
    // A collider changed what it is (trigger or not): its contacts end and start afresh.
    void readd(Collider& collider);
    // A body's settings changed (mass, kinematic, gravity, frozen axes) or its parts did.
    void rebuild(BodyState& body);

    // One fixed step: places, sweeps, simulates, writes back and finds what began and ended.
    void step(float seconds);
    void dispatch() { contacts_.dispatch(); }
    // Moves what was moved by its transform into place (before steps and queries).
    void syncTransforms();
    // A collider's transform told it that it moved; syncTransforms places it.
    void queueMoved(ColliderState& collider) { moved_.push_back(&collider); }

    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      bool hitTriggers);
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       bool hitTriggers);

    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t contactCount() const { return contacts_.contactCount(); }
    // The time spent in the library's own step call alone.
    const TimeSpent& libraryTime() const { return library_; }

  private:
    BodyState* bodyFor(const Collider& collider) const;
    void addOwnObject(ColliderState& collider);
    void moved(ColliderState& collider);
    void syncColliders();
    static std::uint64_t stampOf(const ColliderState& collider);
    void placeOwnObject(ColliderState& collider);
    void placeBody(BodyState& body);
    void placePart(ColliderState& part);
    void applySettings(BodyState& body);
    void wake(ColliderState& collider);
    void unwake(ColliderState& collider);
    void sleepStill();
    void sweepMoved();
    void clearTriggerManifolds();
    void writeBack();
    void collectContacts();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PairFilter filter_;  // before the world, which holds it until it goes
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    // Colliders whose transforms moved since the last sync, and the list being synced.
    std::vector<ColliderState*> moved_;
    std::vector<ColliderState*> syncing_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<ColliderState*> awake_;
    ContactTracker contacts_;
    PathSweep sweep_;
    std::uint32_t nextId_ = 1;
    TimeSpent library_;
};

}  // namespace quorvik
