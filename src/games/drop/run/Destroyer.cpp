/*
 * Destroys the whole object, not just this component, when told that it has become hidden.
 */
#include "drop/run/Destroyer.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void Destroyer::describe(ClassInfo&) {}

void Destroyer::onBecameHidden() {
    world().destroy(object());
}

}  // namespace quorvik
