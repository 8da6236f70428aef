/*
 * Answers the physics layer's questions about one enabled body: whether it is dynamic, where its
 * object stands, which velocity reports carry and which collider a compound child index means.
 */
#include "platform/physics/BodyState.h"

#include "platform/physics/BulletConversions.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/RigidBody.h"

namespace quorvik {

BodyState::BodyState(PhysicsEngine& engine_, RigidBody& body_) : engine(engine_), body(body_) {}

BodyState::~BodyState() = default;

bool BodyState::isDynamic() const {
    return !body.isKinematic();
}

btTransform BodyState::objectPlace() const {
    return placeOf(body.transform(), Vec3::zero());
}

Vec3 BodyState::reportVelocity() const {
    if (!rigid) {
        return {};
    }
    // For a dynamic body the library's current velocity may already hold the result of the hit, so
    // the value saved before the step is used.
    return toVec3(isDynamic() ? velocityBeforeStep : rigid->getLinearVelocity());
}

ColliderState* BodyState::partAt(int index) const {
    if (index >= 0 && index < static_cast<int>(parts.size())) {
        return parts[static_cast<std::size_t>(index)];
    }
    // Single-child compounds may leave the child index unset.
    return parts.size() == 1 ? parts.front() : nullptr;
}

}  // namespace quorvik
