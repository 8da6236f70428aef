/*
 * Follows player at an offset measured once at start, and starts a scale tween on mainBtns; either
 * handle may be empty.
 */
#include "drop/run/cam.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"

namespace quorvik {

void cam::describe(ClassInfo& c) {
    c.field("player", &cam::player).field("mainBtns", &cam::mainBtns).field("offset", &cam::offset);
}

void cam::onStarted() {
    if (const SceneObject* target = player.get()) {
        // The distance laid out in the scene becomes the fixed offset, replacing a value set
        // through the registered field.
        offset = transform().position() - target->transform().position();
    }
    if (SceneObject* buttons = mainBtns.get()) {
        Tweens::run(TweenRequest::scaleLocal(*buttons, Vec3::one(), 1.0f)
                        .setSpeed(1.0f)
                        .setEase("easeInSine"));
    }
}

// Moving after the updates lets the camera use the player's position from this frame.
void cam::onAfterUpdates() {
    if (const SceneObject* target = player.get()) {
        transform().setPosition(target->transform().position() + offset);
    }
}

}  // namespace quorvik
