#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
struct Collision;
class Animator;
class RigidBody;

// A rigid-body ball with its own gravity that hops each time it lands.
class Ball : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The gravity of every such ball, along the world up axis.
    static float& GlobalGravity();

    Handle<RigidBody> player;
    float speed = 250.0f;
    float GravityScale = 1.0f;
    bool isForce = false;
    Handle<Animator> anim;
    bool ground = false;

    void onStarted() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onCollisionBegin(const Collision& collision) override;
    void onCollisionEnd(const Collision& collision) override;
};

}  // namespace quorvik
