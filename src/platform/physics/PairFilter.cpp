/*
 * Decides which collision objects may be paired, for the broadphase and for PathSweep alike. Each
 * argument is first reduced to a Side, read from a ColliderState or found through the object's
 * user index, and one symmetric rule then judges the two.
 */
#include "platform/physics/PairFilter.h"

#include "platform/physics/BodyState.h"
#include "platform/physics/ColliderState.h"

namespace quorvik {

namespace {

// What the rules need to know of one side.
struct Side {
    const BodyState* owner = nullptr;
    bool trigger = false;
    bool hasShape = false;
};

Side sideOf(const ColliderState& s) {
    return {s.body, s.trigger, s.shape != nullptr};
}

Side sideOf(const btCollisionObject* o) {
    if (o->getUserIndex() == ColliderState::kOwnObject) {
        return sideOf(*static_cast<const ColliderState*>(o->getUserPointer()));
    }
    if (o->getUserIndex() == BodyState::kBody) {
        const auto* body = static_cast<const BodyState*>(o->getUserPointer());
        // A body's object stands for its solid parts only, so it is never a trigger; without parts
        // it pairs with nothing.
        return {body, false, !body->parts.empty()};
    }
    // Any other user index yields a side without a shape, which allowed() refuses.
    return {};
}

bool allowed(const Side& a, const Side& b) {
    if (!a.hasShape || !b.hasShape) {
        return false;
    }
    if (a.owner == b.owner) {
        return false;  // the same body, or both still scenery
    }
    if (a.trigger || b.trigger) {
        return true;
    }
    // Two solids need one dynamic side: kinematic against scenery is refused.
    return (a.owner != nullptr && a.owner->isDynamic()) ||
           (b.owner != nullptr && b.owner->isDynamic());
}

}  // namespace

bool PairFilter::allows(const btCollisionObject* a, const btCollisionObject* b) {
    return allowed(sideOf(a), sideOf(b));
}

bool PairFilter::allows(const ColliderState& a, const btCollisionObject* b) {
    return allowed(sideOf(a), sideOf(b));
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return allows(static_cast<const btCollisionObject*>(a->m_clientObject),
                  static_cast<const btCollisionObject*>(b->m_clientObject));
}

}  // namespace quorvik
