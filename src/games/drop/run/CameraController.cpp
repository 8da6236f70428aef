/*
 * Follows the ball after the frame's updates and watches playerFall for the moment it turns false.
 * That change records the resting place and starts the shake, which then holds the camera until
 * its time runs out.
 */
#include "drop/run/CameraController.h"

#include <cmath>

#include "drop/run/PlayerController.h"
#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace quorvik {

void CameraController::describe(ClassInfo& c) {
    c.field("player", &CameraController::player)
        .field("offset", &CameraController::offset)
        .field("shakeSeconds", &CameraController::shakeSeconds)
        .field("shakeAmount", &CameraController::shakeAmount);
}

void CameraController::onAfterUpdates() {
    const PlayerController* ball = PlayerController::agent().get();
    const bool falling = ball != nullptr && ball->playerFall;
    // A ball that is gone counts as not falling, so losing it in mid-fall starts the shake too.
    if (wasFalling_ && !falling && shakeSeconds > 0.0f) {
        shakeLeft_ = shakeSeconds;
        rest_ = transform().position();
    }
    wasFalling_ = falling;
    // The shake goes first: a fall that begins during it is followed only once it has ended.
    if (shakeLeft_ > 0.0f) {
        shake();
        return;
    }
    const SceneObject* target = player.get();
    if (!falling || target == nullptr) {
        return;
    }
    transform().setPosition(target->transform().position() + offset);
}

void CameraController::shake() {
    // Real time, so a paused game still settles; a fixed pattern rather than random draws,
    // so the shake takes nothing from the game's random sequence.
    shakeLeft_ -= time().unscaledFrameTime();
    if (shakeLeft_ <= 0.0f) {
        shakeLeft_ = 0.0f;
        transform().setPosition(rest_);
        return;
    }
    // Falls from 1 towards 0, so with a length of 0.5 and 0.25 left the swing is at half strength.
    const float fade = shakeLeft_ / shakeSeconds;
    const float phase = shakeLeft_ * 90.0f;
    const Vec3 swing{std::sin(phase), std::cos(phase * 1.3f) * 0.6f, 0.0f};
    transform().setPosition(rest_ + swing * (shakeAmount * fade));
}

}  // namespace quorvik
