#pragma once

#include <vector>

#include "platform/math/Vec3.h"

namespace quorvik {

class Collider;
class RigidBody;
class SceneObject;

// One point where two colliders touch, as the receiver sees it.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;              // from the other collider towards the receiver's
    float separation = 0.0f;  // negative when they overlap
};

// A collision report as one side receives it. The pointers stay valid until the end of the frame.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidBody = nullptr;  // the body the other collider belongs to, or nullptr
    Vec3 relativeVelocity;           // the other's velocity minus the receiver's, before the step
    std::vector<ContactPoint> contacts;  // empty in end reports

    SceneObject& object() const;  // the other collider's object
};

}  // namespace quorvik
