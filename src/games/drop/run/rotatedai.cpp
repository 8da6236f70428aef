/*
 * Turns the object a fixed 2 degrees about z each frame, without scaling by frame time.
 */
#include "drop/run/rotatedai.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void rotatedai::describe(ClassInfo&) {}

void rotatedai::onFrame() {
    transform().rotate(Vec3{0.0f, 0.0f, 2.0f});
}

}  // namespace quorvik
