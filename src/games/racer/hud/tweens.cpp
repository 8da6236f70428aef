/*
 * Slides a panel into place whenever its object is enabled and, when asked to, hides it again
 * after a pause. The enabled step records the resting place and starts a one-second tween; the
 * tween's end calls tweenComplete by name, which in turn schedules lateDisable by name, and
 * describe registers both under those names.
 */
#include "racer/hud/tweens.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "racer/hud/SoundController.h"

namespace quorvik {

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kHideDelay = 1.5f;
constexpr float kSideStep = 20.0f;
constexpr float kUpStep = 40.0f;

}  // namespace

void tweens::describe(ClassInfo& c) {
    c.field("buttonTween", &tweens::buttonTween)
        .field("startPos", &tweens::startPos)
        .field("canDisableOnComplete", &tweens::canDisableOnComplete)
        .op("tweenComplete", &tweens::tweenComplete)
        .op("lateDisable", &tweens::lateDisable);
}

void tweens::onEnabled() {
    // Read before the switch moves the panel, since this is both the slide's target and the place
    // restored on hiding. Read afterwards, it would record the offset place as the resting one.
    startPos = transform().localPosition();
    Vec3 target = startPos;
    switch (buttonTween) {
        case Tweenbuttons::inGameEndScroller:
            target = Vec3::zero();
            break;
        case Tweenbuttons::slideToLeftSide:
            // The panel is first set aside and then tweened back: under an unrotated, unscaled
            // parent, one resting at x = 100 starts at 80 and ends at 100.
            transform().translate({-kSideStep, 0.0f, 0.0f});
            break;
        case Tweenbuttons::slideToRightSide:
            transform().translate({kSideStep, 0.0f, 0.0f});
            break;
        case Tweenbuttons::bringToTop:
            transform().translate({0.0f, kUpStep, 0.0f});
            break;
        case Tweenbuttons::bringToDown:
            transform().translate({0.0f, -kUpStep, 0.0f});
            break;
    }
    Tweens::run(TweenRequest::moveLocal(object(), target, kSlideSeconds)
                    .setEase("easeInOutBack")
                    .setOnComplete(object(), "tweenComplete"));
    if (SoundController* sounds = SoundController::Static().get()) {
        sounds->PlaySlider();
    }
}

void tweens::onDisabled() {
    transform().setLocalPosition(startPos);
}

void tweens::tweenComplete() {
    if (canDisableOnComplete) {
        callLater("lateDisable", kHideDelay);
    }
}

void tweens::lateDisable() {
    transform().setLocalPosition(startPos);
    object().setActive(false);
}

}  // namespace quorvik
