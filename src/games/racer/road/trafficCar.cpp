/*
 * Prepares a vehicle's rigid body at start, adding one if the object has none, then decides when
 * the vehicle goes: on touching something tagged as traffic, or a second after it leaves view
 * behind the rider.
 */
#include "racer/road/trafficCar.h"

#include <string>

#include "platform/core/ClassInfo.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"
#include "racer/playerBIKEControl.h"

namespace quorvik {

namespace {

constexpr float kCleanUpDelay = 1.0f;

}  // namespace

void trafficCar::describe(ClassInfo& c) {
    c.field("thisTrans", &trafficCar::thisTrans)
        .field("speed", &trafficCar::speed)
        .field("wheelObjs", &trafficCar::wheelObjs)
        .field("wheelTurnSpeed", &trafficCar::wheelTurnSpeed)
        .field("justOnce", &trafficCar::justOnce)
        .op("StopCar", &trafficCar::StopCar);
}

void trafficCar::onStarted() {
    thisTrans = &object();
    RigidBody* body = object().get<RigidBody>();
    if (body == nullptr) {
        body = &object().add<RigidBody>();
    }
    body->setUseGravity(false);
    // Frozen so that vehicles stand and cannot be pushed, yet still meet the rider.
    body->freezeAll();
}

void trafficCar::onCollisionBegin(const Collision& collision) {
    if (collision.collider != nullptr &&
        collision.object().tag().find("traffic") != std::string::npos) {
        // Removes this object alone; the other vehicle goes only if its own handler runs too.
        world().destroy(object());
    }
}

void trafficCar::onBecameHidden() {
    // A vehicle that drops out of view while still ahead is kept, as the rider has yet to reach
    // it.
    if (transform().position().z < playerBIKEControl::thisPosition().z) {
        world().destroy(object(), kCleanUpDelay);
    }
}

void trafficCar::StopCar() {
    speed = 0.0f;
    wheelTurnSpeed = 0.0f;
}

}  // namespace quorvik
