/*
 * Takes the target's x and z plus the offset after each frame's updates, and does nothing once the
 * game has ended or while there is no target.
 */
#include "racer/road/skyFollow.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "racer/GamePlayController.h"

namespace quorvik {

void skyFollow::describe(ClassInfo& c) {
    c.field("targetTrans", &skyFollow::targetTrans)
        .field("thisTransform", &skyFollow::thisTransform)
        .field("offset", &skyFollow::offset)
        .field("justOnce", &skyFollow::justOnce)
        .field("speed", &skyFollow::speed);
}

void skyFollow::onStarted() {
    thisTransform = &object();
}

void skyFollow::onAfterUpdates() {
    const SceneObject* target = targetTrans.get();
    if (GamePlayController::isGameEnded() || target == nullptr) {
        return;
    }
    const Vec3 at = target->transform().position();
    // The target's y is left out: a target at (3, 5, 100) with offset (0, 20, 50) gives (3, 20,
    // 150).
    transform().setPosition({at.x + offset.x, offset.y, at.z + offset.z});
}

}  // namespace quorvik
