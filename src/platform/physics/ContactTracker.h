#pragma once

// Internal to the physics layer: which pairs of colliders touch, what began and ended in a step,
// and the delivery of the reports.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collision.h"

namespace quorvik {

class Behaviour;
class Collider;
class ColliderState;
class RigidBody;
class SceneObject;

class ContactTracker {
  public:
    // How far apart two colliders may be and still count as touching. Touching triggers sit at
    // about +1e-7; solid contacts rest a little apart between solver passes, so they count a
    // little further out (like a contact offset).
    static constexpr float kTriggerTolerance = 1e-3f;
    static constexpr float kContactTolerance = 1e-2f;

    // Each step: beginStep(), touch() for every touching pair found (in any order, repeats
    // allowed), endStep() to turn the differences into reports, then dispatch().
    void beginStep();
    // `point` is seen from `a`: its normal points from b towards a.
    void touch(ColliderState& a, ColliderState& b, bool trigger, const ContactPoint* point);
    // A trigger pair met on the way between two steps. A pair that touched already is left to
    // the detection at the end of the way, so that leaving a trigger ends its contact at once.
    void touchOnTheWay(ColliderState& a, ColliderState& b);
    // Whether the pair touched at the end of the last step; touchOnTheWay ignores such pairs, so
    // a sweep need not measure them.
    bool touched(const ColliderState& a, const ColliderState& b) const;
    void endStep();
    // Ends every contact of a collider that is going away; its end reports go out with the next
    // dispatch.
    void forget(const ColliderState& collider);
    // Delivers the reports queued so far. Reports queued while it runs wait for the next one.
    void dispatch();

    std::size_t contactCount() const { return active_.size(); }

  private:
    enum class Kind { TriggerBegin, TriggerEnd, CollisionBegin, CollisionEnd };

    // One touching pair; `a` has the lower id.
    struct Pair {
        std::uint64_t key = 0;
        ColliderState* a = nullptr;
        ColliderState* b = nullptr;
        bool trigger = false;
        std::array<ContactPoint, 4> points{};
        int pointCount = 0;
    };
    // One collider's side of a report. The references keep everything a receiver may look at
    // alive until the report is delivered, even past the end of the frame that destroyed it.
    struct Side {
        std::shared_ptr<Collider> collider;
        std::shared_ptr<SceneObject> object;
        std::shared_ptr<RigidBody> body;
        std::shared_ptr<SceneObject> bodyObject;
        Vec3 velocity;
    };
    struct Report {
        Kind kind;
        Side a;
        Side b;
        std::vector<ContactPoint> points;  // seen from a
    };

    static std::uint64_t keyOf(const ColliderState& a, const ColliderState& b);
    static Side sideOf(const ColliderState& collider);
    static bool anyoneListens(const Pair& pair);
    void mergeRepeats();
    void queue(const Pair& pair, bool begin);
    void deliver(const Report& report);
    void deliverTo(const Side& self, const Side& other, Kind kind, const Collision& c);
    void deliverToObject(SceneObject& object, const Side& other, Kind kind, const Collision& c);

    std::vector<Pair> active_;   // sorted by key
    std::vector<Pair> current_;  // being filled during a step
    std::vector<Report> reports_;
    // The receivers of one object, copied since a receiver may add components. Plain pointers
    // will do: nothing is freed before the end of the frame, and a dispatch never nests.
    std::vector<Behaviour*> receivers_;
};

}  // namespace quorvik
