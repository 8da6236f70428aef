/*
 * Each frame moves the object one unit along its forward axis, unscaled by frame time.
 */
#include "drop/run/mov.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void mov::describe(ClassInfo&) {}

void mov::onFrame() {
    transform().translate(Vec3::forward());
}

}  // namespace quorvik
