#pragma once

#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"

namespace quorvik {

class SceneObject;

// What a tween animates on its object.
enum class TweenProperty {
    LocalPosition,
    WorldPosition,
    LocalScale,
    WorldRotation,  // to Euler angles in degrees (the runtime's convention, see Quat)
    AlphaFade,      // the alpha of every colour target on the object
    PunchScale,     // swings the scale by `value` and back to where it was
    PositionShake,  // shakes the local position by up to `value` and back to where it was
};

enum class LoopType {
    None,
    Loop,      // every play starts again from the start value
    PingPong,  // every other play runs backwards
};

// A request to the tween facility: animate one property of one object to a value, over a time
// or at a speed, after a delay, along an ease curve, optionally looping, and call an operation
// by name when it ends. The factories below cover every property; the setters chain:
//
//     Tweens::run(TweenRequest::moveLocal(*panel, {0, 0, 0}, 0.4f).setEase("spring"));
class TweenRequest {
  public:
    static TweenRequest moveLocal(SceneObject& target, const Vec3& to, float time);
    static TweenRequest moveWorld(SceneObject& target, const Vec3& to, float time);
    static TweenRequest scaleLocal(SceneObject& target, const Vec3& to, float time);
    static TweenRequest rotateWorld(SceneObject& target, const Vec3& eulerDegrees, float time);
    static TweenRequest fadeAlpha(SceneObject& target, float alpha, float time);
    static TweenRequest punchScale(SceneObject& target, const Vec3& amount, float time);
    static TweenRequest shakePosition(SceneObject& target, const Vec3& amount, float time);

    TweenRequest& setDelay(float seconds);
    TweenRequest& setEase(std::string name);
    // Sets the time from the distance to travel: units per second for positions, scale units
    // per second (the distance in scale space), degrees per second of the largest turn about
    // one axis, alpha per second, and the length of the amount per second for punch and shake.
    TweenRequest& setSpeed(float unitsPerSecond);
    // `count` is the number of plays, a backward one included; below 1 it loops for ever and
    // never calls back.
    TweenRequest& setLoop(LoopType type, int count = -1);
    // When the tween ends, operation `name` is sent to the components of `receiver`.
    TweenRequest& setOnComplete(SceneObject& receiver, std::string name);

    Handle<SceneObject> target;
    TweenProperty property = TweenProperty::LocalPosition;
    Vec3 value;          // target position, scale or Euler angles; amount for punch and shake
    float alpha = 1.0f;  // target alpha of AlphaFade
    float time = 0.0f;   // seconds of one play, unless a speed is set
    std::optional<float> speed;
    float delay = 0.0f;
    std::string ease = "linear";
    LoopType loop = LoopType::None;
    int plays = 1;                         // of a looping tween; below 1 for ever
    Handle<SceneObject> callbackReceiver;  // the target when left empty
    std::string callback;                  // operation name; empty for none

  private:
    static TweenRequest make(SceneObject& target, TweenProperty property, const Vec3& value,
                             float time);
};

}  // namespace quorvik
