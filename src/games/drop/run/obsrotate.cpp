/*
 * Turns the object a fixed 4 degrees about z each frame, without scaling by frame time.
 */
#include "drop/run/obsrotate.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void obsrotate::describe(ClassInfo&) {}

void obsrotate::onFrame() {
    transform().rotate(Vec3{0.0f, 0.0f, 4.0f});
}

}  // namespace quorvik
