/*
 * Builds tween requests as plain data: each factory goes through make(), and the chained setters
 * then change single fields on the same object. Nothing is checked or started here. Negative
 * times, unknown eases and missing receivers are dealt with in Tweens::start(), and a speed is
 * turned into a time only when the tween begins.
 */
#include "platform/tween/TweenRequest.h"

#include "platform/scene/SceneObject.h"

namespace quorvik {

TweenRequest TweenRequest::make(SceneObject& target, TweenProperty property, const Vec3& value,
                                float time) {
    // Fields not set below keep their defaults: no delay, linear ease, one play and no callback.
    TweenRequest r;
    r.target = Handle<SceneObject>(&target);
    r.property = property;
    r.value = value;
    r.time = time;
    return r;
}

TweenRequest TweenRequest::moveLocal(SceneObject& target, const Vec3& to, float time) {
    return make(target, TweenProperty::LocalPosition, to, time);
}

TweenRequest TweenRequest::moveWorld(SceneObject& target, const Vec3& to, float time) {
    return make(target, TweenProperty::WorldPosition, to, time);
}

TweenRequest TweenRequest::scaleLocal(SceneObject& target, const Vec3& to, float time) {
    return make(target, TweenProperty::LocalScale, to, time);
}

TweenRequest TweenRequest::rotateWorld(SceneObject& target, const Vec3& eulerDegrees, float time) {
    return make(target, TweenProperty::WorldRotation, eulerDegrees, time);
}

TweenRequest TweenRequest::fadeAlpha(SceneObject& target, float alpha, float time) {
    TweenRequest r = make(target, TweenProperty::AlphaFade, {}, time);
    // The vector stays unused for a fade, whose target travels in alpha.
    r.alpha = alpha;
    return r;
}

TweenRequest TweenRequest::punchScale(SceneObject& target, const Vec3& amount, float time) {
    return make(target, TweenProperty::PunchScale, amount, time);
}

TweenRequest TweenRequest::shakePosition(SceneObject& target, const Vec3& amount, float time) {
    return make(target, TweenProperty::PositionShake, amount, time);
}

TweenRequest& TweenRequest::setDelay(float seconds) {
    delay = seconds;
    return *this;
}

TweenRequest& TweenRequest::setEase(std::string name) {
    ease = std::move(name);
    return *this;
}

TweenRequest& TweenRequest::setSpeed(float unitsPerSecond) {
    speed = unitsPerSecond;
    return *this;
}

TweenRequest& TweenRequest::setLoop(LoopType type, int count) {
    loop = type;
    // A count passed with None is dropped, so setLoop(None, 5) stores 1, while Loop with the
    // default count stores -1 and runs for ever.
    plays = type == LoopType::None ? 1 : count;
    return *this;
}

TweenRequest& TweenRequest::setOnComplete(SceneObject& receiver, std::string name) {
    callbackReceiver = Handle<SceneObject>(&receiver);
    callback = std::move(name);
    return *this;
}

}  // namespace quorvik
