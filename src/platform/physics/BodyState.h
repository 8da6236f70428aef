#pragma once

// Internal to the physics layer: what the engine keeps for one enabled rigid body.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vec3.h"

namespace quorvik {

class ColliderState;
class PhysicsEngine;
class RigidBody;

class BodyState {
  public:
    // What the library objects' user index says their user pointer is.
    static constexpr int kBody = 2;

    BodyState(PhysicsEngine& engine, RigidBody& body);
    ~BodyState();
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;

    bool isDynamic() const;
    // The body's place from its object's transform (no scale: shapes carry it).
    btTransform objectPlace() const;
    // The velocity that reports give for it: what it had before the step.
    Vec3 reportVelocity() const;
    // The collider of compound child `index`, or nullptr.
    ColliderState* partAt(int index) const;

    PhysicsEngine& engine;
    RigidBody& body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderState*> parts;     // solid colliders, in compound child order
    std::vector<ColliderState*> triggers;  // trigger colliders, each with its own object
    btTransform detected = btTransform::getIdentity();  // where the last step saw it
    btTransform written = btTransform::getIdentity();   // last written into the transform
    btVector3 velocityBeforeStep{0, 0, 0};
    std::uint64_t stamp = 0;  // the transform's world stamp when last placed or written
    bool inWorld = false;
    bool jumped = false;  // placed by setPosition/setRotation since the last step: not swept
};

}  // namespace quorvik
