/*
 * Turns a collider's description and its object's world scale into a Bullet convex shape, and
 * finds the collider state behind a library object. buildShape() picks a helper for the kind, then
 * stores the center, scale and inner radius that worldPlace() and the engine's move and sweep
 * checks read, so a build must succeed before the collider is placed. Transform moves only queue
 * the state; the engine places it later.
 */
#include "platform/physics/ColliderState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/physics/BodyState.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEngine.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// Shapes thinner than this are thickened to it: the contact tests need some volume.
constexpr float kMinHalfExtent = 1e-3f;
// The library keeps a margin inside boxes (so their surface stays exact) but adds it around
// hulls; a small one keeps hulls close to their points and the tests stable.
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

// NaN and infinity also give `least`; std::max alone would let a NaN through.
float finiteAtLeast(float value, float least) {
    return std::isfinite(value) ? std::max(value, least) : least;
}

Vec3 absolute(const Vec3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float axisOf(const Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// A size of (2, 0, 4) at scale 1 gives half extents (1, 0.001, 2) and an `inner` of 0.001.
std::unique_ptr<btConvexShape> makeBox(const ColliderShape& s, const Vec3& scale, float& inner) {
    const Vec3 half = absolute(s.size.scaled(scale)) * 0.5f;
    const btVector3 h(finiteAtLeast(half.x, kMinHalfExtent), finiteAtLeast(half.y, kMinHalfExtent),
                      finiteAtLeast(half.z, kMinHalfExtent));
    inner = h.minAxis() == 0 ? h.x() : (h.minAxis() == 1 ? h.y() : h.z());
    auto box = std::make_unique<btBoxShape>(h);
    // At most half the thinnest half extent, so the core inside the margin keeps some thickness:
    // 0.02 gets a margin of 0.01.
    box->setMargin(std::min(kBoxMargin, inner * 0.5f));
    return box;
}

// A sphere can't stretch, so the largest scale wins: radius 0.5 at scale (1, -3, 2) becomes 1.5.
std::unique_ptr<btConvexShape> makeSphere(const ColliderShape& s, const Vec3& scale, float& inner) {
    const Vec3 a = absolute(scale);
    inner = finiteAtLeast(s.radius * std::max({a.x, a.y, a.z}), kMinHalfExtent);
    return std::make_unique<btSphereShape>(inner);
}

std::unique_ptr<btConvexShape> makeCapsule(const ColliderShape& s, const Vec3& scale,
                                           float& inner) {
    const Vec3 a = absolute(scale);
    const int axis = std::clamp(s.axis, 0, 2);
    // The two axes across the capsule: for axis 1 they are 2 and 0.
    const float across = std::max(axisOf(a, (axis + 1) % 3), axisOf(a, (axis + 2) % 3));
    inner = finiteAtLeast(s.radius * across, kMinHalfExtent);
    const float length = finiteAtLeast(s.height * axisOf(a, axis), 0.0f);
    // Bullet takes the height without the caps: 2.0 with radius 0.5 leaves 1.0, and a height below
    // two radii leaves 0, which is a sphere.
    const float cylinder = std::max(0.0f, length - 2.0f * inner);
    if (axis == 0) {
        return std::make_unique<btCapsuleShapeX>(inner, cylinder);
    }
    if (axis == 2) {
        return std::make_unique<btCapsuleShapeZ>(inner, cylinder);
    }
    return std::make_unique<btCapsuleShape>(inner, cylinder);
}

std::unique_ptr<btConvexShape> makeHull(const ColliderShape& s, const Vec3& scale, float& inner) {
    if (s.points == nullptr || s.points->empty()) {
        return nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& p : *s.points) {
        // `false` puts off the bounds update, which then runs once after the loop.
        hull->addPoint(toBullet(p.scaled(scale)), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    btVector3 low;
    btVector3 high;
    hull->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    inner = std::max(half[half.minAxis()], kMinHalfExtent);
    return hull;
}

}  // namespace

// The user index is tested before the cast because it tells which type the user pointer has.
// `index` matters only for a body.
ColliderState* ColliderState::of(const btCollisionObject* object, int index) {
    if (object == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex() == kOwnObject) {
        return static_cast<ColliderState*>(object->getUserPointer());
    }
    if (object->getUserIndex() == BodyState::kBody) {
        return static_cast<const BodyState*>(object->getUserPointer())->partAt(index);
    }
    return nullptr;
}

ColliderState::ColliderState(PhysicsEngine& engine_, Collider& collider_, std::uint32_t id_)
    : engine(engine_), collider(collider_), id(id_) {
    collider.transform().addWatcher(*this);
}

ColliderState::~ColliderState() {
    collider.transform().removeWatcher(*this);
}

// The flag keeps the state in the engine's list once, however often it moves; syncColliders()
// clears it.
void ColliderState::transformMoved() {
    if (!queued) {
        queued = true;
        engine.queueMoved(*this);
    }
}

std::unique_ptr<btConvexShape> ColliderState::buildShape() {
    const ColliderShape description = collider.shape();
    const Vec3 scale = collider.transform().lossyScale();
    float inner = 0.0f;
    std::unique_ptr<btConvexShape> built;
    switch (description.kind) {
        case ColliderShape::Kind::Box:
            built = makeBox(description, scale, inner);
            break;
        case ColliderShape::Kind::Sphere:
            built = makeSphere(description, scale, inner);
            break;
        case ColliderShape::Kind::Capsule:
            built = makeCapsule(description, scale, inner);
            break;
        case ColliderShape::Kind::ConvexHull:
            built = makeHull(description, scale, inner);
            break;
    }
    if (!built) {
        Log::errorf("{} on \"{}\" has no points: give it at least one with setPoints()",
                    collider.classInfo().name(), collider.object().name());
        return nullptr;
    }
    built->setUserPointer(this);
    // Stored only on success, so a failed build leaves the values that match the old shape.
    center = description.center;
    builtScale = scale;
    innerRadius = inner;
    return built;
}

btTransform ColliderState::worldPlace() const {
    return placeOf(collider.transform(), center);
}

// Such a part moves with the body itself, so the engine need not place it again.
bool ColliderState::sharesObjectWithBody() const {
    return body != nullptr && &body->body.object() == &collider.object();
}

}  // namespace quorvik
