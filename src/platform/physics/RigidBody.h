#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class BodyState;

// How addForce() reads its vector.
enum class ForceMode {
    Force,           // newtons, over the next physics step
    Acceleration,    // units/s², over the next step, whatever the mass
    Impulse,         // an instant change of momentum
    VelocityChange,  // an instant change of velocity, whatever the mass
};

// A body moved by the simulation: the colliders on its object and below it (down to another
// body) make its shape. Its object's transform is the body's place: the simulation writes it
// after every step, and setting it moves the body there before the next one, travelling (a fast
// body's colliders are swept along the way). A kinematic body is moved only by its transform;
// it pushes other bodies and meets triggers.
class RigidBody : public Behaviour {
  public:
    // One flag per world axis.
    struct Axes {
        bool x = false;
        bool y = false;
        bool z = false;
        static constexpr Axes all() { return {true, true, true}; }
        constexpr bool operator==(const Axes&) const = default;
    };

    // Fields written by name take effect when the body is next enabled.
    static void describe(ClassInfo& c);

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    // Velocities are in world units per second (angular: radians per second). Setting one wakes
    // the body, so a body driven by its velocity never falls asleep. Frozen axes stay at 0.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);
    // Forces and accelerations act over the next physics step (add them in onPhysicsStep to
    // push every step); impulses and velocity changes act at once.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    // World position and rotation: the object's. The setters jump: nothing on the way is met.
    Vec3 position() const;
    void setPosition(const Vec3& position);
    Quat rotation() const;
    void setRotation(const Quat& rotation);

    // Frozen axes are not moved by the simulation (setting the transform still moves them).
    Axes frozenPosition() const { return frozenPosition_; }
    void setFrozenPosition(Axes axes);
    Axes frozenRotation() const { return frozenRotation_; }
    void setFrozenRotation(Axes axes);
    void freezeAll();

    bool isSleeping() const;
    void wakeUp();

    void onEnabled() final;
    void onDisabled() final;

  private:
    friend class PhysicsEngine;

    Vec3 maskedVelocity(const Vec3& velocity) const;
    Vec3 maskedAngular(const Vec3& velocity) const;

    BodyState* state_ = nullptr;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    Axes frozenPosition_;
    Axes frozenRotation_;
    // Kept while the body is out of the world, and handed to it when it joins.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool warnedNoWorld_ = false;
};

}  // namespace quorvik
