/*
 * Queues tween requests and plays them once per frame. start() completes a request and puts it in
 * requested_; the next advance() moves it to tweens_, lets tweens whose delay has run out replace
 * earlier ones, and only then writes values and sends callbacks. That order matters, as a replaced
 * tween must be stopped before anything is written. Ended tweens are only marked while the list is
 * walked and are removed afterwards.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <functional>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace quorvik {

namespace {

// Negative times and delays are taken as 0, with a line that says where they came from.
void checkTimes(TweenRequest& request, const SceneObject& target) {
    if (request.time < 0.0f) {
        Log::errorf("Tween of \"{}\" has a negative time {}: it ends at once", target.name(),
                    request.time);
        request.time = 0.0f;
    }
    if (request.delay < 0.0f) {
        Log::errorf("Tween of \"{}\" has a negative delay {}: it begins at once", target.name(),
                    request.delay);
        request.delay = 0.0f;
    }
}

}  // namespace

void Tweens::start(TweenRequest request) {
    SceneObject* target = request.target.get();
    if (target == nullptr) {
        Log::error("Tween request has no target object: it is dropped");
        return;
    }
    checkTimes(request, *target);
    // find() rather than byName(), so that the error can name the object as well as the ease.
    Ease::Curve curve = Ease::find(request.ease);
    if (curve == nullptr) {
        Log::errorf("Unknown ease \"{}\" on the tween of \"{}\": using linear", request.ease,
                    target->name());
        curve = &Ease::linear;
    }
    if (!request.callback.empty() && request.callbackReceiver.empty()) {
        // Filled in here because Tween::callBack() sends nothing when the receiver is empty.
        request.callbackReceiver = request.target;
    }
    requested_.emplace_back(std::move(request), curve, nextSequence_++);
}

void Tweens::run(TweenRequest request) {
    SceneObject* target = request.target.get();
    if (target == nullptr) {
        Log::error("Tween request has no target object: it is dropped");
        return;
    }
    Tweens* tweens = target->world().runtime().service<Tweens>();
    if (tweens == nullptr) {
        Log::errorf("No tween service runs: the tween of \"{}\" is dropped", target->name());
        return;
    }
    tweens->start(std::move(request));
}

bool Tweens::isTweening(const SceneObject& object, TweenProperty property) const {
    auto matches = [&](const Tween& t) {
        // The address alone proves little, since a new object may lie where a destroyed one was;
        // the tween's own handle must still resolve.
        return t.isLive() && t.key() == &object && t.property() == property &&
               t.object() != nullptr;
    };
    return std::any_of(tweens_.begin(), tweens_.end(), matches) ||
           std::any_of(requested_.begin(), requested_.end(), matches);
}

std::size_t Tweens::count() const {
    auto live = [](const Tween& t) { return t.isLive() && t.object() != nullptr; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(requested_.begin(), requested_.end(), live));
}

void Tweens::advance(Runtime& /*runtime*/, float frameTime) {
    admitRequested();
    beginTakeovers(frameTime);
    // Callbacks may request tweens (they go to requested_) and destroy objects (carried out
    // at the end of the frame), so the list walked here does not change size.
    for (Tween& tween : tweens_) {
        if (!tween.isLive()) {
            continue;
        }
        SceneObject* object = tween.object();
        if (object == nullptr) {
            tween.stop();
            continue;
        }
        if (tween.hasBegun()) {
            // Only tweens that had begun in an earlier frame get their time here. Waiting ones
            // already got it in beginTakeovers(), and adding it again would count the frame twice.
            tween.addTime(frameTime);
        } else if (tween.isDue()) {
            // It goes on to apply() in the same frame, so time beyond the delay already shows and
            // a tween of no time ends at once.
            tween.begin(*object);
        } else {
            continue;
        }
        if (tween.apply(*object)) {
            tween.callBack();
        }
    }
    // Erased after the walk, since removal during it would shift the elements under the loop.
    std::erase_if(tweens_, [](const Tween& t) { return !t.isLive(); });
}

void Tweens::admitRequested() {
    if (requested_.empty()) {
        return;
    }
    for (Tween& t : requested_) {
        tweens_.push_back(std::move(t));
    }
    requested_.clear();
}

// Tweens whose delay ends in this frame take over their object and property before anything
// moves, so that the ones they replace stop where they were at the end of the last frame.
void Tweens::beginTakeovers(float frameTime) {
    latestBeginning_.clear();
    for (Tween& tween : tweens_) {
        // addTime() stands last in the condition so that only live, waiting tweens receive the
        // frame's time.
        if (tween.isLive() && !tween.hasBegun() && tween.addTime(frameTime)) {
            // A new slot starts at 0, below every sequence number, as those start at 1. If
            // requests 4 and 7 come due together, 7 is kept.
            std::uint64_t& latest = latestBeginning_[slotOf(tween)];
            latest = std::max(latest, tween.sequence());
        }
    }
    if (latestBeginning_.empty()) {
        return;
    }
    for (Tween& tween : tweens_) {
        if (!tween.isLive()) {
            continue;
        }
        auto it = latestBeginning_.find(slotOf(tween));
        // Request 4 then stops without having begun, as does a running 2, while a 9 that still
        // waits for its delay is left to take over later.
        if (it != latestBeginning_.end() && tween.sequence() < it->second) {
            tween.handOver();
        }
    }
}

Tweens::Slot Tweens::slotOf(const Tween& tween) {
    return {tween.key(), tween.property()};
}

std::size_t Tweens::SlotHash::operator()(const Slot& slot) const {
    // The multiplication spreads the small property values over the high bits, so that tweens of
    // one object on different properties hash apart.
    return std::hash<const void*>{}(slot.object) ^
           (static_cast<std::size_t>(slot.property) * 0x9E3779B97F4A7C15ull);
}

}  // namespace quorvik
