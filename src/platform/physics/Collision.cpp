/*
 * Follows the report's collider pointer to its object, so that pointer must be set first.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace quorvik {

SceneObject& Collision::object() const {
    return collider->object();
}

}  // namespace quorvik
