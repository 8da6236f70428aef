/*
 * Places this object at the player's position plus `offset`, without smoothing, in each
 * after-updates call that finds the shared PlayerController with playerFall set.
 */
#include "drop/run/CameraController.h"

#include "drop/run/PlayerController.h"
#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void CameraController::describe(ClassInfo& c) {
    c.field("player", &CameraController::player).field("offset", &CameraController::offset);
}

void CameraController::onAfterUpdates() {
    const PlayerController* ball = PlayerController::agent.get();
    const SceneObject* target = player.get();
    // The flag comes from the controller and the position from the separate `player` handle, so
    // both must resolve.
    if (ball == nullptr || !ball->playerFall || target == nullptr) {
        return;
    }
    transform().setPosition(target->transform().position() + offset);
}

}  // namespace quorvik
