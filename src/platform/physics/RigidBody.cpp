/*
 * Keeps a body's settings in its own fields and passes changes on to the simulation while state_
 * is set. Setters store the value first, so one made without a state is kept. Mass, gravity,
 * kinematic and frozen axes go through a rebuild, velocities and forces straight to the library's
 * body, position and rotation through the transform.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/physics/BodyState.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsEngine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

Vec3 masked(const Vec3& v, RigidBody::Axes frozen) {
    return {frozen.x ? 0.0f : v.x, frozen.y ? 0.0f : v.y, frozen.z ? 0.0f : v.z};
}

}  // namespace

void RigidBody::describe(ClassInfo& c) {
    c.field("mass", &RigidBody::mass_, &RigidBody::setMass)
        .field("useGravity", &RigidBody::useGravity_, &RigidBody::setUseGravity)
        .field("isKinematic", &RigidBody::kinematic_, &RigidBody::setKinematic);
}

void RigidBody::setMass(float mass) {
    // An unchanged value costs no rebuild; the other settings follow the same rule.
    if (mass_ != mass) {
        mass_ = mass;
        if (state_ != nullptr) {
            state_->engine.rebuild(*state_);
        }
    }
}

void RigidBody::setUseGravity(bool use) {
    if (useGravity_ != use) {
        useGravity_ = use;
        if (state_ != nullptr) {
            state_->engine.rebuild(*state_);
        }
    }
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ != kinematic) {
        kinematic_ = kinematic;
        if (state_ != nullptr) {
            state_->engine.rebuild(*state_);
        }
    }
}

Vec3 RigidBody::maskedVelocity(const Vec3& velocity) const {
    return masked(velocity, frozenPosition_);
}

Vec3 RigidBody::maskedAngular(const Vec3& velocity) const {
    return masked(velocity, frozenRotation_);
}

Vec3 RigidBody::velocity() const {
    // With a state the live value comes from the library, since simulating changes it there.
    return state_ != nullptr ? toVec3(state_->rigid->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const Vec3& velocity) {
    // Frozen axes are dropped before storing: with y frozen, (1, 2, 3) is kept as (1, 0, 3). A
    // kinematic body stores the value but passes nothing on.
    velocity_ = maskedVelocity(velocity);
    if (state_ != nullptr && !kinematic_) {
        state_->rigid->setLinearVelocity(toBullet(velocity_));
        // Setting a velocity does not wake a sleeping body by itself.
        state_->rigid->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    return state_ != nullptr ? toVec3(state_->rigid->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    angularVelocity_ = maskedAngular(velocity);
    if (state_ != nullptr && !kinematic_) {
        state_->rigid->setAngularVelocity(toBullet(angularVelocity_));
        state_->rigid->activate(true);
    }
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    if (state_ == nullptr || kinematic_) {
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    const btVector3 f = toBullet(force);
    // The library keeps the inverse mass. Acceleration and VelocityChange multiply by the mass to
    // cancel it: for mass 2, an acceleration of 3 becomes a force of 6, which gives 3 again.
    const float mass = 1.0f / rigid.getInvMass();
    // A force is added up and acts over the next step; an impulse changes the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rigid.applyCentralImpulse(f * mass);
            break;
    }
    rigid.activate(true);
}

Vec3 RigidBody::position() const {
    return transform().position();
}

void RigidBody::setPosition(const Vec3& position) {
    transform().setPosition(position);
    if (state_ != nullptr) {
        // Marks the move as a jump, so the path between the old and new place is not swept.
        state_->jumped = true;
    }
}

Quat RigidBody::rotation() const {
    return transform().rotation();
}

void RigidBody::setRotation(const Quat& rotation) {
    transform().setRotation(rotation);
    if (state_ != nullptr) {
        state_->jumped = true;
    }
}

void RigidBody::setFrozenPosition(Axes axes) {
    if (frozenPosition_ != axes) {
        frozenPosition_ = axes;
        // Drops the part along newly frozen axes; unfreezing them later does not bring it back.
        velocity_ = maskedVelocity(velocity_);
        if (state_ != nullptr) {
            state_->engine.rebuild(*state_);
        }
    }
}

void RigidBody::setFrozenRotation(Axes axes) {
    if (frozenRotation_ != axes) {
        frozenRotation_ = axes;
        angularVelocity_ = maskedAngular(angularVelocity_);
        if (state_ != nullptr) {
            state_->engine.rebuild(*state_);
        }
    }
}

void RigidBody::freezeAll() {
    setFrozenPosition(Axes::all());
    setFrozenRotation(Axes::all());
}

bool RigidBody::isSleeping() const {
    // The library's activity flag counts only while the body is in the world; otherwise the answer
    // is false.
    return state_ != nullptr && state_->inWorld && !state_->rigid->isActive();
}

void RigidBody::wakeUp() {
    if (state_ != nullptr) {
        state_->rigid->activate(true);
    }
}

void RigidBody::onEnabled() {
    PhysicsWorld* physics = runtime().service<PhysicsWorld>();
    if (physics == nullptr) {
        // Warns once per body, however often it is enabled.
        if (!warnedNoWorld_) {
            warnedNoWorld_ = true;
            Log::warningf(
                "RigidBody on \"{}\" does nothing: add the PhysicsWorld service to the "
                "runtime",
                object().name());
        }
        return;
    }
    physics->engine_->addBody(*this);
}

void RigidBody::onDisabled() {
    // Goes through the state's own engine, with no service lookup; without a state there is
    // nothing to remove.
    if (state_ != nullptr) {
        state_->engine.removeBody(*this);
    }
}

}  // namespace quorvik
