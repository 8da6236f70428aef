#include "drop/run/RotateBall.h"

#include "drop/run/PlayerController.h"
#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void RotateBall::describe(ClassInfo&) {}

void RotateBall::onFrame() {
    // It keeps rolling at the last fall speed while the ball is stopped.
    if (const PlayerController* ball = PlayerController::agent().get()) {
        transform().rotate(Vec3{-0.5f * ball->JumpVal, 0.0f, 0.0f});
    }
}

}  // namespace quorvik
