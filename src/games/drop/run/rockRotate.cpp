#include "drop/run/rockRotate.h"

#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void rockRotate::describe(ClassInfo&) {}

void rockRotate::onStarted() {
    // One of 0, 10, ..., 350 degrees: a rock never lands on a full turn.
    transform().rotate(Vec3{0.0f, 10.0f * static_cast<float>(random().range(0, 36)), 0.0f});
    object().removeComponent(*this);
}

}  // namespace quorvik
