/*
 * Passes the physics service's calls on to the PhysicsEngine it owns, so the library's headers
 * stay out of PhysicsWorld.h. A step has two parts: the engine simulates under the timer, then
 * dispatches the reports it collected.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/math/Ray.h"

#include "platform/physics/PhysicsEngine.h"

namespace quorvik {

PhysicsWorld::PhysicsWorld() : engine_(std::make_unique<PhysicsEngine>()) {}

// Defined here, where PhysicsEngine is a complete type, because unique_ptr needs that to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return engine_->gravity();
}

void PhysicsWorld::setGravity(const Vec3& gravity) {
    engine_->setGravity(gravity);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, bool hitTriggers) {
    return engine_->raycast(origin, direction, maxDistance, hitTriggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, bool hitTriggers) {
    return engine_->raycastAll(origin, direction, maxDistance, hitTriggers);
}

SceneObject* PhysicsWorld::pick(const Ray& ray, float maxDistance) {
    // hitTriggers keeps its default of true, so a trigger in front of a solid collider is picked.
    const auto hit = raycast(ray.origin, ray.direction, maxDistance);
    return hit ? &hit->object() : nullptr;
}

std::size_t PhysicsWorld::colliderCount() const {
    return engine_->colliderCount();
}

std::size_t PhysicsWorld::contactCount() const {
    return engine_->contactCount();
}

const TimeSpent& PhysicsWorld::libraryTime() const {
    return engine_->libraryTime();
}

void PhysicsWorld::physicsStep(Runtime&, float step) {
    {
        // The scope closes before dispatch, which keeps the receivers' time out of simulation_.
        const TimeSpent::Scope timing(simulation_);
        engine_->step(step);
    }
    engine_->dispatch();
}

}  // namespace quorvik
