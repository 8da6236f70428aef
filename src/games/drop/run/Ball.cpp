/*
 * Gives a rigid body its own gravity and turns each landing into one hop. The collision callbacks
 * only set flags; onFrame later spends isForce as a single upward impulse.
 */
#include "drop/run/Ball.h"

#include "drop/DropSession.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void Ball::describe(ClassInfo& c) {
    c.staticField("GlobalGravity", &Ball::GlobalGravity)
        .field("player", &Ball::player)
        .field("speed", &Ball::speed)
        .field("GravityScale", &Ball::GravityScale)
        .field("isForce", &Ball::isForce)
        .field("anim", &Ball::anim)
        .field("ground", &Ball::ground);
}

void Ball::onStarted() {
    player = object().get<RigidBody>();
    if (RigidBody* body = player.get()) {
        // Switched off because onPhysicsStep adds the ball's own pull; with both on they would add
        // up.
        body->setUseGravity(false);
    }
    anim = object().get<Animator>();
}

void Ball::onPhysicsStep() {
    if (RigidBody* body = player.get()) {
        // The force points along up, so GlobalGravity has to be negative to pull the ball down.
        body->addForce(Vec3::up() * (GlobalGravity() * GravityScale), ForceMode::Acceleration);
    }
}

void Ball::onCollisionBegin(const Collision&) {
    // While the ball is grounded, touching a second collider asks for no further hop.
    if (ground) {
        return;
    }
    ground = true;
    if (Animator* a = anim.get()) {
        a->setBool("Ground", true);
    }
    isForce = true;
}

void Ball::onCollisionEnd(const Collision&) {
    ground = false;
    if (Animator* a = anim.get()) {
        a->setBool("Ground", false);
    }
}

void Ball::onFrame() {
    if (!isForce) {
        return;
    }
    // Cleared before the push, so one landing gives one impulse.
    isForce = false;
    if (RigidBody* body = player.get()) {
        body->addForce(Vec3::up() * speed, ForceMode::Impulse);
    }
}

float& Ball::GlobalGravity() {
    return DropSession::current().kept.GlobalGravity;
}

}  // namespace quorvik
