/*
 * Ties a collider component to the physics engine while it is enabled. Enabling adds it through
 * the PhysicsWorld service and disabling removes it; in between, state_ leads to the engine and to
 * the body it belongs to, if any. While state_ is null, changes stay in the component's own
 * fields.
 */
#include "platform/physics/Collider.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/physics/BodyState.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/PhysicsEngine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void Collider::describeCollider(ClassInfo& c) {
    c.field("isTrigger", &Collider::isTrigger_, &Collider::setTrigger);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    if (state_ != nullptr) {
        // The engine is handed only the collider, so the new flag must already be stored in it.
        state_->engine.readd(*this);
    }
}

RigidBody* Collider::attachedRigidBody() const {
    return state_ != nullptr && state_->body != nullptr ? &state_->body->body : nullptr;
}

void Collider::shapeChanged() {
    if (state_ != nullptr) {
        state_->engine.reshape(*state_);
    }
}

void Collider::onEnabled() {
    PhysicsWorld* physics = runtime().service<PhysicsWorld>();
    if (physics == nullptr) {
        if (!warnedNoWorld_) {
            warnedNoWorld_ = true;
            Log::warningf("{} on \"{}\" does nothing: add the PhysicsWorld service to the runtime",
                          classInfo().name(), object().name());
        }
        return;
    }
    physics->engine_->addCollider(*this);
}

void Collider::onDisabled() {
    // Enabling without a PhysicsWorld adds nothing, so there may be no state to remove.
    if (state_ != nullptr) {
        state_->engine.removeCollider(*this);
    }
}

}  // namespace quorvik
