#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/runtime/RuntimeService.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRequest.h"

namespace quorvik {

class SceneObject;

// The tween facility: runs every requested tween once per frame on scaled frame time, after the
// frame steps and the scheduled calls (see Runtime::frame()).
//
// - A tween waits for its delay, then captures where its object is and runs from there. It
//   ends exactly on its end value and calls back in the frame it ends.
// - When a tween begins, every tween requested earlier for the same object and property
//   stops where it is (or never begins) and never calls back. Other properties run side by
//   side. Taking over when the later one begins, not when it is asked for, lets a sequence of
//   delayed requests on one property (grow now, shrink in a second) play in turn.
// - A tween dies silently with its object (no callback).
// - Requests made while tweens advance (in a completion callback) begin in the next frame.
class Tweens : public RuntimeService {
  public:
    // Takes a request; it begins with the frame's advance. A request without a live target
    // logs an error and is dropped; an unknown ease logs an error and runs linear.
    void start(TweenRequest request);
    // start() on the tween service of the target's runtime; logs an error when there is none.
    static void run(TweenRequest request);

    // Whether a tween of this object and property is waiting or running.
    bool isTweening(const SceneObject& object, TweenProperty property) const;
    // Tweens waiting or running.
    std::size_t count() const;

    void advance(Runtime& runtime, float frameTime) override;

  private:
    // One animated property of one object.
    struct Slot {
        const SceneObject* object;
        TweenProperty property;
        bool operator==(const Slot&) const = default;
    };
    struct SlotHash {
        std::size_t operator()(const Slot& slot) const;
    };

    void admitRequested();
    void beginTakeovers(float frameTime);
    static Slot slotOf(const Tween& tween);

    std::vector<Tween> tweens_;
    std::vector<Tween> requested_;  // since the last advance; kept apart while it walks
    // Per slot, the latest request whose delay ends in this frame (kept to reuse its memory).
    std::unordered_map<Slot, std::uint64_t, SlotHash> latestBeginning_;
    std::uint64_t nextSequence_ = 1;
};

}  // namespace quorvik
