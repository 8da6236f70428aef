#pragma once

#include "platform/math/Vec3.h"

namespace quorvik {

class Collider;
class RigidBody;
class SceneObject;

// Where a ray met a collider. The pointer stays valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;  // from the ray's origin

    SceneObject& object() const;
    RigidBody* rigidBody() const;  // the body the collider belongs to, or nullptr
};

}  // namespace quorvik
