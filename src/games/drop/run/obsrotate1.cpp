/*
 * Turns the object a fixed 12 degrees about y each frame, without scaling by frame time.
 */
#include "drop/run/obsrotate1.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void obsrotate1::describe(ClassInfo&) {}

void obsrotate1::onFrame() {
    transform().rotate(Vec3{0.0f, 12.0f, 0.0f});
}

}  // namespace quorvik
