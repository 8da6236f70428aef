/*
 * Supplies an empty describe, so this class registers no fields or operations.
 */
#include "drop/run/sideStaticObjects.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void sideStaticObjects::describe(ClassInfo&) {}

}  // namespace quorvik
