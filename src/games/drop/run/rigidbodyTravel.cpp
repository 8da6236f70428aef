/*
 * Supplies an empty describe, so the class registers no fields or operations.
 */
#include "drop/run/rigidbodyTravel.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void rigidbodyTravel::describe(ClassInfo&) {}

}  // namespace quorvik
