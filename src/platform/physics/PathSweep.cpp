#include "platform/physics/PathSweep.h"

#include <BulletCollision/CollisionShapes/btMinkowskiSumShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/BodyState.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PairFilter.h"

namespace quorvik {

PathSweep::PathSweep() {
    // Point 0 stays at the origin; run() overwrites only point 1.
    segment_.addPoint(btVector3(0, 0, 0), false);
    segment_.addPoint(btVector3(0, 0, 0), false);
    segment_.setMargin(0.0f);
}

bool PathSweep::process(const btBroadphaseProxy* proxy) {
    found_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
}

bool PathSweep::touching(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                         const btTransform& bt) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = bt.getOrigin() - at.getOrigin();
    if (!btGjkEpaSolver2::Distance(&a, at, &b, bt, guess, result)) {
        // Distance() also returns false when the solver fails, so the status must confirm an
        // overlap.
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // The query measures the shapes without their margins, which round them outwards.
    return result.distance <= a.getMargin() + b.getMargin() + ContactTracker::kTriggerTolerance;
}

void PathSweep::run(ColliderState& mover, const btTransform& from, const btTransform& to,
                    btBroadphaseInterface& broadphase, ContactTracker& contacts) {
    // The sum shape subtracts its second shape, hence the segment backwards.
    segment_.getUnscaledPoints()[1] =
        -(from.getBasis().transpose() * (to.getOrigin() - from.getOrigin()));
    const btMinkowskiSumShape swept(mover.shape.get(), &segment_);
    // The bounds of both ends hold the whole way (the sum's own bounds take many queries).
    btVector3 low;
    btVector3 high;
    btVector3 endLow;
    btVector3 endHigh;
    mover.shape->getAabb(from, low, high);
    mover.shape->getAabb(to, endLow, endHigh);
    low.setMin(endLow);
    high.setMax(endHigh);
    found_.clear();
    broadphase.aabbTest(low, high, *this);
    for (const btCollisionObject* other : found_) {
        if (other == mover.object.get() || !PairFilter::allows(mover, other)) {
            continue;
        }
        if (other->getUserIndex() == ColliderState::kOwnObject) {
            auto* s = static_cast<ColliderState*>(other->getUserPointer());
            // Most pairs met on the way already touch (a ball inside a set's trigger): the
            // tracker would drop them, so they are not measured.
            if ((mover.trigger || s->trigger) && !contacts.touched(mover, *s) &&
                touching(swept, from, *s->shape, other->getWorldTransform())) {
                contacts.touchOnTheWay(mover, *s);
            }
        } else if (mover.trigger && other->getUserIndex() == BodyState::kBody) {
            const auto* body = static_cast<const BodyState*>(other->getUserPointer());
            for (ColliderState* part : body->parts) {
                if (!contacts.touched(mover, *part) &&
                    touching(swept, from, *part->shape,
                             other->getWorldTransform() * part->localToBody)) {
                    contacts.touchOnTheWay(mover, *part);
                }
            }
        }
    }
}

}  // namespace quorvik
