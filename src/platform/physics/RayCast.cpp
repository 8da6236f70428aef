/*
 * Turns one Bullet ray test into a list of hits in world units, nearest first. run() checks the
 * input, shortens the ray to what the world can hold and starts the test. Bullet then calls
 * needsCollision() to filter objects and addSingleResult() for what the ray meets, and those fill
 * hits_ with fractions of the ray's length, which run() finally scales back to distances and
 * points.
 */
#include "platform/physics/RayCast.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/BodyState.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/ColliderState.h"

namespace quorvik {

RayCast::RayCast(bool hitTriggers, bool all) : hitTriggers_(hitTriggers), all_(all) {
    // The default test is approximate (millimetres off round shapes); picking wants exact.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

// Triggers are filtered here only for colliders with a collision object of their own. A body's
// object passes whatever hitTriggers_ says, and any other kind of object is ignored.
bool RayCast::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == ColliderState::kOwnObject) {
        return hitTriggers_ || !static_cast<const ColliderState*>(o->getUserPointer())->trigger;
    }
    return o->getUserIndex() == BodyState::kBody;
}

// The returned fraction is where Bullet cuts off the rest of the search, so returning
// m_closestHitFraction unchanged means "carry on as if this hit had not happened".
btScalar RayCast::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                  bool normalInWorldSpace) {
    // For a body's compound, the library puts the child's index where a triangle's would go.
    const int index =
        result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* collider = ColliderState::of(result.m_collisionObject, index);
    if (collider == nullptr) {
        return m_closestHitFraction;
    }
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Leaving the closest fraction alone keeps the ray at full length, so colliders behind this
    // one are still reported.
    if (all_) {
        hits_.push_back({collider, result.m_hitFraction, normal});
        return m_closestHitFraction;
    }
    // Replaces the earlier hit, so hits_ never holds more than one entry in this mode.
    hits_.assign(1, {collider, result.m_hitFraction, normal});
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    return result.m_hitFraction;
}

// Measures to the farthest corner of the broadphase's box, choosing the farther side on each axis:
// with x from -10 to 5 and an origin at 2, the distances are 12 and 3, so -10 is taken. The extra
// unit keeps the ray's end beyond that corner.
float RayCast::reachFrom(const btCollisionWorld& world, const Vec3& origin) {
    btVector3 low;
    btVector3 high;
    world.getBroadphase()->getBroadphaseAabb(low, high);
    const btVector3 o = toBullet(origin);
    btVector3 far;
    for (int axis = 0; axis < 3; ++axis) {
        far[axis] =
            std::abs(o[axis] - low[axis]) > std::abs(high[axis] - o[axis]) ? low[axis] : high[axis];
    }
    return (far - o).length() + 1.0f;
}

std::vector<RaycastHit> RayCast::run(const btCollisionWorld& world, const Vec3& origin,
                                     const Vec3& direction, float maxDistance, bool hitTriggers,
                                     bool all) {
    const float length = direction.length();
    // Written as a negated comparison so that a NaN length is refused too.
    if (!(length > 1e-12f) || !std::isfinite(length)) {
        Log::warning("A ray cast needs a finite, non-zero direction; it hits nothing");
        return {};
    }
    if (!(maxDistance > 0.0f)) {
        return {};
    }
    const Vec3 unit = direction / length;
    // The default maxDistance is infinite, which would give the ray no usable end point; the
    // smaller reach makes it finite.
    const float reach = std::min(maxDistance, reachFrom(world, origin));
    RayCast cast(hitTriggers, all);
    world.rayTest(toBullet(origin), toBullet(origin + unit * reach), cast);
    std::vector<RaycastHit> hits;
    hits.reserve(cast.hits_.size());
    for (const Hit& h : cast.hits_) {
        RaycastHit hit;
        hit.collider = &h.collider->collider;
        // The fraction is of the shortened ray, so it is scaled by reach and not by maxDistance:
        // 0.25 of a reach of 40 is 10 units.
        hit.distance = h.fraction * reach;
        hit.point = origin + unit * hit.distance;
        hit.normal = toVec3(h.normal.normalized());
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits;
}

}  // namespace quorvik
