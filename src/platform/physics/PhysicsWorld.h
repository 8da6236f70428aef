#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input/PointerPicker.h"
#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/RuntimeService.h"
#include "platform/time/TimeSpent.h"

namespace quorvik {

class PhysicsEngine;

// The physics service; add it to the runtime before anything with a collider is built. Each
// fixed step it moves the bodies and the colliders whose transforms changed into place,
// simulates, writes the bodies' places back into their transforms, then reports the contacts
// that began and ended in the step: every behaviour on both objects hears them, disabled ones
// too, on objects that are active (and, for a collider below a body's object, the body's
// object too). Reports are collected during the step and dispatched after it, ends before
// begins, each pair's lower-numbered collider (the one enabled first) first; a receiver
// destroyed earlier in the same dispatch hears nothing more. A collider that goes away
// (disabled, deactivated, removed, destroyed) ends its contacts with end reports in the next
// step; the departed object hears them only if it is still alive and active.
//
// A collider of a rigid body that moves further in one step than its own half thickness is
// swept along its path, so it cannot pass through a thin trigger, or a trigger of its through a
// thin collider, unreported (RigidBody::setPosition and setRotation jump instead).
class PhysicsWorld : public RuntimeService, public PointerPicker {
  public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

    // The nearest collider along the ray within maxDistance (triggers too unless hitTriggers is
    // false). A ray that starts inside a collider does not hit that one.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kUnlimited, bool hitTriggers = true);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kUnlimited, bool hitTriggers = true);

    // The pointer's hit test: the object of the nearest collider (triggers included).
    SceneObject* pick(const Ray& ray, float maxDistance) override;

    std::size_t colliderCount() const;
    // Pairs of colliders touching after the last step.
    std::size_t contactCount() const;

    void physicsStep(Runtime& runtime, float step) override;
    // The time spent simulating (not in the reports' receivers) since the start.
    const TimeSpent& simulationTime() const { return simulation_; }
    // The part of it spent in the library's own step call: what the layer adds is the rest.
    const TimeSpent& libraryTime() const;

  private:
    friend class Collider;
    friend class RigidBody;

    std::unique_ptr<PhysicsEngine> engine_;
    TimeSpent simulation_;
};

}  // namespace quorvik
