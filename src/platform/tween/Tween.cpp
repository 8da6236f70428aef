/*
 * Plays one tween: it captures start values from the scene object, turns the elapsed time into an
 * eased share and writes the result back. begin() has to run before apply(), because it fills the
 * start values and the duration that playhead() divides by. After that each apply() asks
 * playhead() where the current play stands, bends the answer through the curve and passes it to
 * the writer for the property. Moves, scales, turns and fades are computed from the captured
 * start, while punch and shake go through writeOffset(), which keeps what it added apart from the
 * rest.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/scene/ColorTarget.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// Swings of a punch over one play; each one smaller than the last.
constexpr float kPunchSwings = 3.0f;

// Rotation and alpha never come here; the default case serves LocalPosition and PositionShake. The
// cases must match those of writeVectorTo(), since writeOffset() compares what it reads with what
// it last wrote.
Vec3 readVector(const SceneObject& object, TweenProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case TweenProperty::WorldPosition:
            return t.position();
        case TweenProperty::LocalScale:
        case TweenProperty::PunchScale:
            return t.localScale();
        default:
            return t.localPosition();
    }
}

void writeVectorTo(SceneObject& object, TweenProperty property, const Vec3& v) {
    Transform& t = object.transform();
    switch (property) {
        case TweenProperty::WorldPosition:
            t.setPosition(v);
            break;
        case TweenProperty::LocalScale:
        case TweenProperty::PunchScale:
            t.setLocalScale(v);
            break;
        default:
            t.setLocalPosition(v);
            break;
    }
}

// The turn from one angle to another the shorter way round; a half turn keeps the direction
// the request asked for, so that a turn to 180 and one to -180 go opposite ways.
float turnBetween(float from, float to) {
    const float raw = to - from;
    // The remainder lies in -180..180 and drops full turns: from 350 to 10 raw is -340 and the
    // turn is 20, and from 0 to 360 there is no turn at all.
    const float turn = std::remainder(raw, 360.0f);
    if (std::abs(std::abs(turn) - 180.0f) < 1e-4f) {
        // remainder() settles a tie by the even multiple, so from 0 to 540 it gives -180; the sign
        // of raw makes that +180 again.
        return std::copysign(180.0f, raw);
    }
    return turn;
}

// A repeatable value in [-1, 1] for shake step `step` of tween `sequence` on `axis`. The app's
// random generator is left alone so that an effect never shifts the games' draws.
float noise(std::uint64_t sequence, std::uint64_t step, std::uint64_t axis) {
    std::uint64_t z = sequence * 0x9E3779B97F4A7C15ull + step * 0xBF58476D1CE4E5B9ull + axis;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so the
    // result starts at -1 and stays just below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float largestOf(const Vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

// key_ reads request_, not the parameter, which has been moved from by then. This needs request_
// to stay declared before key_.
Tween::Tween(TweenRequest request, Ease::Curve curve, std::uint64_t sequence)
    : request_(std::move(request)),
      curve_(curve),
      key_(request_.target.get()),
      sequence_(sequence) {}

SceneObject* Tween::object() const {
    SceneObject* o = request_.target.get();
    return o != nullptr && !o->isDestroyRequested() ? o : nullptr;
}

bool Tween::addTime(float seconds) {
    // elapsed_ includes the delay, and playhead() takes it off again. With a delay of 0.5 and
    // frames of 0.2, the third frame reaches 0.6 and the first play starts 0.1 in.
    elapsed_ += seconds;
    return isDue();
}

void Tween::begin(SceneObject& object) {
    begun_ = true;
    switch (request_.property) {
        case TweenProperty::WorldRotation:
            fromRotation_ = object.transform().rotation();
            fromEuler_ = fromRotation_.toEuler();
            toRotation_ = Quat::fromEuler(request_.value);
            turn_ = {turnBetween(fromEuler_.x, request_.value.x),
                     turnBetween(fromEuler_.y, request_.value.y),
                     turnBetween(fromEuler_.z, request_.value.z)};
            break;
        case TweenProperty::AlphaFade:
            captureColors(object);
            break;
        default:
            from_ = readVector(object, request_.property);
            base_ = from_;
            // With written_ equal to the value just read, the first writeOffset() sees no outside
            // move and keeps base_ as captured.
            written_ = from_;
            break;
    }
    duration_ = request_.time;
    if (request_.speed) {
        if (*request_.speed > 0.0f) {
            // A speed replaces the requested time: a distance of 6 at speed 3 takes 2 seconds. An
            // object already at its target gets a duration of 0 and ends at once.
            duration_ = distance() / *request_.speed;
        } else {
            Log::errorf("Tween of \"{}\" has a speed of {}: it ends at once", object.name(),
                        *request_.speed);
            duration_ = 0.0f;
        }
    }
}

void Tween::captureColors(SceneObject& object) {
    for (const auto& c : object.components()) {
        auto* target = dynamic_cast<ColorTarget*>(c.get());
        if (target != nullptr && !c->isDestroyed()) {
            // The raw target pointer is good only while its component lives, so the weak owner is
            // kept beside it for writeAlpha() to test.
            faded_.push_back({c, target, target->color().a});
        }
    }
    // An empty list does not stop the tween: it still runs its time and calls back. With a speed
    // set, distance() is 0 and it ends at once.
    if (faded_.empty()) {
        Log::warningf("Alpha fade of \"{}\" has no picture, text or renderer colour to fade",
                      object.name());
    }
}

float Tween::distance() const {
    switch (request_.property) {
        case TweenProperty::WorldRotation:
            return largestOf(turn_);
        case TweenProperty::AlphaFade: {
            // The component with the farthest to go sets the time and all arrive together: alphas
            // of 1 and 0.4 fading to 0 give a distance of 1.
            float d = 0.0f;
            for (const auto& f : faded_) {
                d = std::max(d, std::abs(request_.alpha - f.from));
            }
            return d;
        }
        case TweenProperty::PunchScale:
        case TweenProperty::PositionShake:
            return request_.value.length();
        default:
            return Vec3::distance(from_, request_.value);
    }
}

Tween::Playhead Tween::playhead() const {
    const bool pingPong = request_.loop == LoopType::PingPong;
    const bool forever = request_.loop != LoopType::None && request_.plays < 1;
    const int plays = request_.loop == LoopType::None ? 1 : request_.plays;
    const double running = elapsed_ - request_.delay;
    // A tween of no time plays once and ends on its target, looping or not.
    if (duration_ <= 0.0f) {
        return {1.0f, false, true};
    }
    if (!forever && running + kEndTolerance >= static_cast<double>(duration_) * plays) {
        // An even number of ping-pong plays finishes on a backward one, so two plays end on the
        // start value and three on the target.
        const bool backward = pingPong && plays % 2 == 0;
        return {backward ? 0.0f : 1.0f, backward, true};
    }
    // isDue() lets a tween begin a hair before its delay is over, so running can be slightly
    // negative. Without the floor at 0, play would be -1 and t close to 1, a jump to the end.
    const double cycles = std::max(0.0, running) / duration_;
    const double play = std::floor(cycles);
    const auto t = static_cast<float>(cycles - play);
    const bool backward = pingPong && std::fmod(play, 2.0) >= 1.0;
    // In a ping-pong with a duration of 1, 1.25 seconds give play 1 and t 0.25, which is turned to
    // 0.75 on the way back.
    return {backward ? 1.0f - t : t, backward, false};
}

void Tween::handOver() {
    const bool offsets = request_.property == TweenProperty::PunchScale ||
                         request_.property == TweenProperty::PositionShake;
    // Before begin() there is no captured base_ to go back to, so a tween that is still waiting
    // must not write.
    if (offsets && begun_) {
        if (SceneObject* o = object()) {
            writeOffset(*o, Vec3::zero());
        }
    }
    live_ = false;
}

bool Tween::apply(SceneObject& object) {
    const Playhead at = playhead();
    // A backward play feeds the mirrored t to the same curve, so it retraces the forward path. At
    // the end the curve is skipped, as the writers then use exact values.
    const float eased = at.ended ? at.t : curve_(at.t);
    switch (request_.property) {
        case TweenProperty::WorldRotation:
            writeRotation(object, at, eased);
            break;
        case TweenProperty::AlphaFade:
            writeAlpha(at, eased);
            break;
        case TweenProperty::PunchScale:
            writeOffset(object, at.ended ? Vec3::zero() : punchOffset(eased));
            break;
        case TweenProperty::PositionShake:
            writeOffset(object, at.ended ? Vec3::zero() : shakeOffset(eased));
            break;
        default:
            writeVector(object, at, eased);
            break;
    }
    if (at.ended) {
        // Cleared before the caller sends the callback, so isTweening() no longer counts this
        // tween when asked from there.
        live_ = false;
    }
    return at.ended;
}

void Tween::writeVector(SceneObject& object, const Playhead& at, float eased) {
    const Vec3& to = request_.value;
    Vec3 v;
    if (at.ended) {
        v = at.backward ? from_ : to;
    } else {
        v = from_ + (to - from_) * eased;
    }
    writeVectorTo(object, request_.property, v);
}

void Tween::writeRotation(SceneObject& object, const Playhead& at, float eased) {
    if (at.ended) {
        object.transform().setRotation(at.backward ? fromRotation_ : toRotation_);
        return;
    }
    // Each axis covers its own share of the turn: a start of 350 with a turn of 20 stands at 360
    // when eased is 0.5.
    object.transform().setRotation(Quat::fromEuler(fromEuler_ + turn_ * eased));
}

void Tween::writeAlpha(const Playhead& at, float eased) {
    for (const auto& f : faded_) {
        if (f.owner.expired()) {
            continue;
        }
        float a;
        if (at.ended) {
            a = at.backward ? f.from : request_.alpha;
        } else {
            // Curves may leave 0..1: a fade from 0 to 1 with eased at 1.1 would otherwise write an
            // alpha of 1.1.
            a = std::clamp(f.from + (request_.alpha - f.from) * eased, 0.0f, 1.0f);
        }
        // The colour is read afresh each time, so a change of red, green or blue made during the
        // fade is kept.
        f.target->setColor(f.target->color().withAlpha(a));
    }
}

void Tween::writeOffset(SceneObject& object, const Vec3& offset) {
    const Vec3 current = readVector(object, request_.property);
    if (!(current == written_)) {
        // With a base of 5 and an offset of 0.5 the last write was 5.5; if 7.5 is read now,
        // someone moved it by 2 and the base becomes 7. An untouched value keeps its base, so
        // rounding does not build up.
        base_ = current - offset_;
    }
    offset_ = offset;
    written_ = base_ + offset_;
    writeVectorTo(object, request_.property, written_);
}

Vec3 Tween::punchOffset(float eased) const {
    // At eased 1/12 the sine is 1 and the swing reaches 11/12 of the amount; at 1/4 it is -1 and
    // reaches 3/4 the other way.
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * kPunchSwings * eased);
    return request_.value * (swing * (1.0f - eased));
}

Vec3 Tween::shakeOffset(float eased) {
    // The step counts calls, not time, so each frame draws new jitter.
    ++shakeStep_;
    const Vec3 jitter{noise(sequence_, shakeStep_, 0), noise(sequence_, shakeStep_, 1),
                      noise(sequence_, shakeStep_, 2)};
    // Every axis shrinks towards 0: with an amount of 4 and eased at 0.75, the offset stays within
    // 1 either way.
    return request_.value.scaled(jitter) * (1.0f - eased);
}

void Tween::callBack() const {
    if (request_.callback.empty()) {
        return;
    }
    // A receiver that has gone since the request gets nothing, as a component handle would.
    SceneObject* receiver = request_.callbackReceiver.get();
    if (receiver == nullptr || receiver->isDestroyRequested()) {
        return;
    }
    receiver->sendMessage(request_.callback);
}

}  // namespace quorvik
