#pragma once

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace quorvik::test {

// Writes every contact report its object hears as "label:kind:other", kind being one of
// trigger+, trigger-, hit+, hit-.
class ContactLog : public Behaviour {
  public:
    static void describe(ClassInfo&) {}

    Journal* journal = nullptr;
    std::string label;
    // Destroys its own object on the first report it hears.
    bool destroySelfOnReport = false;
    Collision lastBegin;

    void onTriggerBegin(Collider& other) override { note("trigger+", other); }
    void onTriggerEnd(Collider& other) override { note("trigger-", other); }
    void onCollisionBegin(const Collision& c) override {
        lastBegin = c;
        note("hit+", *c.collider);
    }
    void onCollisionEnd(const Collision& c) override { note("hit-", *c.collider); }

  private:
    void note(const std::string& kind, Collider& other) {
        journal->push_back(label + ":" + kind + ":" + other.object().name());
        if (destroySelfOnReport) {
            world().destroy(object());
        }
    }
};

// A runtime with the physics service and helpers that build the usual objects.
class PhysicsTest : public RuntimeTest {
  protected:
    PhysicsTest() : physics(runtime->addService<PhysicsWorld>()) {}

    // Still scenery: a box of no body.
    SceneObject& wall(const std::string& name, const Vec3& position, const Vec3& size,
                      bool trigger = false) {
        World::Build build(world());
        SceneObject& o = world().create(name);
        o.transform().setPosition(position);
        BoxCollider& box = o.add<BoxCollider>();
        box.setSize(size);
        box.setTrigger(trigger);
        listen(o);
        return o;
    }

    // A sphere on a body: kinematic ones move by their transform.
    SceneObject& ball(const std::string& name, const Vec3& position, float radius, bool trigger,
                      bool kinematic) {
        World::Build build(world());
        SceneObject& o = world().create(name);
        o.transform().setPosition(position);
        SphereCollider& sphere = o.add<SphereCollider>();
        sphere.setRadius(radius);
        sphere.setTrigger(trigger);
        RigidBody& body = o.add<RigidBody>();
        body.setKinematic(kinematic);
        body.setUseGravity(false);
        listen(o);
        return o;
    }

    ContactLog& listen(SceneObject& o) {
        ContactLog& log = o.add<ContactLog>();
        log.journal = &journal;
        log.label = o.name();
        return log;
    }

    PhysicsWorld& physics;
};

}  // namespace quorvik::test
