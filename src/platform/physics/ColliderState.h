#pragma once

// Internal to the physics layer: what the engine keeps for one enabled collider.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/math/Vec3.h"
#include "platform/scene/TransformWatcher.h"

namespace quorvik {

class BodyState;
class Collider;
class PhysicsEngine;

class ColliderState final : public TransformWatcher {
  public:
    // What the library objects' user index says their user pointer is.
    static constexpr int kOwnObject = 1;

    // Who a library object stands for: its own collider, or for a body, the collider of its
    // compound's child `index` (nullptr when there is none).
    static ColliderState* of(const btCollisionObject* object, int index);

    ColliderState(PhysicsEngine& engine, Collider& collider, std::uint32_t id);
    ~ColliderState();
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;

    // A shape from the collider's description and its object's world scale, for the caller to
    // put in place of the old one (which the library may still hold until then). nullptr, after
    // a log line, when the description gives no shape.
    std::unique_ptr<btConvexShape> buildShape();
    // Where the shape sits in the world now, from the object's transform.
    btTransform worldPlace() const;
    // Solid colliders of a body are children of the body's shape; the rest have an object.
    bool isPart() const { return body != nullptr && !trigger; }
    bool sharesObjectWithBody() const;
    // The object's transform moved: the engine places it again before the next step.
    void transformMoved() override;

    PhysicsEngine& engine;
    Collider& collider;
    const std::uint32_t id;  // orders contact pairs; never reused
    BodyState* body = nullptr;
    bool trigger = false;
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btTransform localToBody = btTransform::getIdentity();
    btTransform detected = btTransform::getIdentity();  // where the last step saw it
    Vec3 center;
    Vec3 builtScale;
    float innerRadius = 0.0f;  // half the thinnest extent: a longer move is swept
    std::size_t slot = 0;      // its place in the engine's lists
    bool awake = false;        // in the engine's list of objects tested in the next step
    bool queued = false;       // in the engine's list of colliders whose transforms moved
    std::uint64_t stamp = 0;   // the object's stamp when last placed
};

}  // namespace quorvik
