/*
 * Finds a hit's object and body through its collider, which must not be null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace quorvik {

SceneObject& RaycastHit::object() const {
    return collider->object();
}

RigidBody* RaycastHit::rigidBody() const {
    return collider->attachedRigidBody();
}

}  // namespace quorvik
