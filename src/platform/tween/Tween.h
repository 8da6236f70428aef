#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRequest.h"

namespace quorvik {

class Behaviour;
class ColorTarget;
class SceneObject;

// One tween of the Tweens service: a request bound to its object, the values captured when its
// delay ended, and the time it has run. It never outlives its object's usefulness: object()
// reads nullptr once the object is gone or being destroyed.
class Tween {
  public:
    // Within this much of its end a tween counts as ended, so that frame times that add up to
    // the duration only with rounding still end it in that frame.
    static constexpr double kEndTolerance = 1e-6;

    Tween(TweenRequest request, Ease::Curve curve, std::uint64_t sequence);

    // The animated object while it is alive and not being destroyed, else nullptr.
    SceneObject* object() const;
    // The object's address, only to compare tweens of the same object.
    const SceneObject* key() const { return key_; }
    TweenProperty property() const { return request_.property; }
    // Later requests have larger sequence numbers.
    std::uint64_t sequence() const { return sequence_; }

    bool isLive() const { return live_; }
    bool hasBegun() const { return begun_; }
    // Ends it where it is, without a callback.
    void stop() { live_ = false; }
    // Ends it for a later request on the same property, without a callback. A punch or shake
    // first takes its offset back: otherwise the offset of the moment would stay on for good,
    // since the next one swings about wherever it finds the value.
    void handOver();

    // Adds frame time; true once the delay has passed.
    bool addTime(float seconds);
    bool isDue() const { return elapsed_ + kEndTolerance >= request_.delay; }
    // Captures the start values and the duration; called once, when the delay has passed.
    void begin(SceneObject& object);
    // Writes the value for the time that has run. When the last play has ended it writes the
    // exact end value, stops and returns true.
    bool apply(SceneObject& object);
    // Sends the completion operation to its receiver, if there is one and it is still there.
    void callBack() const;

  private:
    struct Playhead {
        float t = 0.0f;  // share of the current play, already turned for a backward play
        bool backward = false;
        bool ended = false;
    };
    struct Faded {
        std::weak_ptr<Behaviour> owner;
        ColorTarget* target = nullptr;
        float from = 1.0f;
    };

    Playhead playhead() const;
    float distance() const;
    void captureColors(SceneObject& object);
    void writeVector(SceneObject& object, const Playhead& at, float eased);
    void writeRotation(SceneObject& object, const Playhead& at, float eased);
    void writeAlpha(const Playhead& at, float eased);
    void writeOffset(SceneObject& object, const Vec3& offset);
    Vec3 punchOffset(float eased) const;
    Vec3 shakeOffset(float eased);

    TweenRequest request_;
    Ease::Curve curve_;
    const SceneObject* key_;
    std::uint64_t sequence_;
    double elapsed_ = 0.0;
    float duration_ = 0.0f;
    bool begun_ = false;
    bool live_ = true;
    // Move and scale: the start value.
    Vec3 from_;
    // Rotation: the start, the turn about each axis in degrees, and the exact end.
    Vec3 fromEuler_;
    Vec3 turn_;
    Quat fromRotation_;
    Quat toRotation_;
    // Fade: every colour target found on the object when it began.
    std::vector<Faded> faded_;
    // Punch and shake add an offset to the value, so that a move made by someone else in the
    // meantime is kept: `base_` is the value without the offset, `written_` the last write.
    Vec3 base_;
    Vec3 offset_;
    Vec3 written_;
    std::uint64_t shakeStep_ = 0;
};

}  // namespace quorvik
