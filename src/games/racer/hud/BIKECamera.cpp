/*
 * Places the race camera on each after-update call. While the race runs, it takes the offset and
 * angles of the view picked by camIndex and follows the target's z. Once the race has ended, or
 * when there is no target, it moves forward by speed on each call until a delayed disableScript
 * sets speed to zero.
 */
#include "racer/hud/BIKECamera.h"

#include "platform/core/ClassInfo.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "racer/GamePlayController.h"
#include "racer/RacerSession.h"

namespace quorvik {

namespace {

constexpr float kGlideSeconds = 0.4f;
constexpr float kStartSpeed = 0.2f;

}  // namespace

void BIKECamera::describe(ClassInfo& c) {
    c.field("targetTrans", &BIKECamera::targetTrans)
        .field("thisTransform", &BIKECamera::thisTransform)
        .staticField("Static", &BIKECamera::Static)
        .field("OffectTypes", &BIKECamera::OffectTypes)
        .field("camRotations", &BIKECamera::camRotations)
        .field("offset", &BIKECamera::offset)
        .field("justOnce", &BIKECamera::justOnce)
        .field("speed", &BIKECamera::speed)
        .field("camIndex", &BIKECamera::camIndex)
        .op("ChangeCamera", &BIKECamera::ChangeCamera)
        .op("disableScript", &BIKECamera::disableScript);
}

void BIKECamera::onStarted() {
    speed = kStartSpeed;
    Static() = this;
}

void BIKECamera::onAfterUpdates() {
    SceneObject* camera = thisTransform.get();
    if (camera == nullptr) {
        return;
    }
    // A negative camIndex becomes a huge unsigned value, so both range checks fail and the last
    // offset and rotation stay.
    const auto view = static_cast<std::size_t>(camIndex);
    if (view < OffectTypes.size()) {
        offset = OffectTypes[view];
    }
    if (view < camRotations.size()) {
        camera->transform().setRotation(Quat::fromEuler(camRotations[view]));
    }
    SceneObject* target = targetTrans.get();
    if (!GamePlayController::isGameEnded() && target != nullptr) {
        // Only the depth follows the rider: the view fixes the sideways place and the height.
        camera->transform().setPosition(
            {offset.x, offset.y, target->transform().position().z + offset.z});
        return;
    }
    camera->transform().translate(Vec3::forward() * speed);
    // justOnce is not reset here, so the stop is queued on the first glide update only.
    if (!justOnce) {
        justOnce = true;
        callLater("disableScript", kGlideSeconds);
    }
}

void BIKECamera::ChangeCamera() {
    // With three views the index goes 0, 1, 2, 0; with an empty list it falls back to 0 at once.
    ++camIndex;
    if (camIndex >= static_cast<int>(OffectTypes.size())) {
        camIndex = 0;
    }
}

void BIKECamera::disableScript() {
    speed = 0.0f;
}

Handle<BIKECamera>& BIKECamera::Static() {
    return RacerSession::current().camera;
}

}  // namespace quorvik
