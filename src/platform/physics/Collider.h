#pragma once

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ColliderState;
class RigidBody;

// The base of the collider components. A collider follows its object's transform; one on an
// object that has a rigid body, or below one, belongs to that body and moves with it.
//
// Contacts are reported between two colliders when at least one of them belongs to a rigid body
// (a kinematic one will do): trigger begin/end when either is a trigger, collision begin/end
// when neither is and one of the bodies is not kinematic. Colliders of no body are the still
// scenery: they can be moved by their transform (a move is a jump, never swept) and are met by
// bodies, triggers of bodies and ray casts, but never report to each other.
//
// A collider belongs to the nearest enabled body at or above its object when it is enabled, or
// when such a body is enabled later; moving it under another parent does not change that.
class Collider : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    // Changing it ends the collider's contacts; those still there begin again in the next step.
    void setTrigger(bool trigger);
    // The body this collider moves with, or nullptr.
    RigidBody* attachedRigidBody() const;
    // The shape in local units, as the subclass holds it.
    virtual ColliderShape shape() const = 0;

    void onEnabled() final;
    void onDisabled() final;

  protected:
    // Lists the fields every collider has; subclasses call it from their describe().
    static void describeCollider(ClassInfo& c);
    // Subclasses call this when a value that shape() reads has changed.
    void shapeChanged();

  private:
    friend class PhysicsEngine;

    ColliderState* state_ = nullptr;
    bool isTrigger_ = false;
    bool warnedNoWorld_ = false;
};

}  // namespace quorvik
