#include "PhysicsFixture.h"
#include "platform/physics/ConvexHullCollider.h"

namespace quorvik::test {
namespace {

// Drives its body at a fixed velocity every frame, as the racer's rider does.
class Driver : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    Vec3 velocity;
    void onFrame() override { object().get<RigidBody>()->setVelocity(velocity); }
};

// Pushes its body with an acceleration every physics step, as the drop game's bouncing ball
// applies its own gravity.
class Pusher : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    Vec3 acceleration;
    void onPhysicsStep() override {
        object().get<RigidBody>()->addForce(acceleration, ForceMode::Acceleration);
    }
};

class PhysicsBodyTest : public PhysicsTest {
  protected:
    // A traffic vehicle: frozen on every axis, and gone as soon as it hears a report.
    SceneObject& frozenCar(const std::string& name, const Vec3& at) {
        World::Build build(world());
        SceneObject& car = world().create(name);
        car.transform().setPosition(at);
        car.add<BoxCollider>().setSize({2, 1, 4});
        car.add<RigidBody>().freezeAll();
        listen(car).destroySelfOnReport = true;
        return car;
    }
};

TEST_F(PhysicsBodyTest, TwoFrozenBodiesPlacedOverlappingBothHearABeginInTheFirstStep) {
    // Traffic spawned into each other: each removes itself on the report, and both hear it.
    frozenCar("carA", {0, 0, 0});
    frozenCar("carB", {1, 0, 1});
    runtime->frame();
    EXPECT_TRUE(journal.empty());  // no step in the first 1/60 s
    runtime->frame();
    EXPECT_EQ(journal, (Journal{"carA:hit+:carB", "carB:hit+:carA"}));
    EXPECT_EQ(world().find("carA"), nullptr);
    EXPECT_EQ(world().find("carB"), nullptr);
}

TEST_F(PhysicsBodyTest, AVelocityDrivenBodyStopsAgainstAStaticBoxWithOneBeginAndBacksOff) {
    SceneObject& rider = ball("rider", {0, 0, -3}, 0.5f, false, false);
    Driver& driver = rider.add<Driver>();
    driver.velocity = {0, 0, 5};
    wall("barrier", {0, 0, 0}, {4, 4, 1});
    runtime->runFrames(180);
    EXPECT_EQ(journal, (Journal{"rider:hit+:barrier", "barrier:hit+:rider"}));
    const Collision& hit = rider.get<ContactLog>()->lastBegin;
    EXPECT_EQ(hit.rigidBody, nullptr);
    EXPECT_NEAR(hit.relativeVelocity.z, -5.0f, 1e-3f);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.z, -1.0f, 1e-3f);  // from the barrier towards the rider
    EXPECT_NEAR(hit.contacts[0].point.z, -0.5f, 0.05f);

    // It rests on the face at z = -0.5, pushing, without sinking in or bouncing off.
    EXPECT_NEAR(rider.transform().position().z, -1.0f, 0.02f);
    EXPECT_FALSE(rider.get<RigidBody>()->isSleeping());

    journal.clear();
    driver.velocity = {0, 0, -5};
    runtime->runFrames(30);
    EXPECT_EQ(journal, (Journal{"rider:hit-:barrier", "barrier:hit-:rider"}));
}

TEST_F(PhysicsBodyTest, ABodyDrivenSlowerThanTheSleepThresholdStaysAwake) {
    SceneObject& rider = ball("rider", {0, 0, 0}, 0.5f, false, false);
    rider.add<Driver>().velocity = {0.1f, 0, 0};
    runtime->runFrames(300);  // 5 s, well past the 2 s a still body takes to fall asleep
    EXPECT_FALSE(rider.get<RigidBody>()->isSleeping());
    EXPECT_NEAR(rider.transform().position().x, 0.5f, 0.01f);
}

TEST_F(PhysicsBodyTest, ABodyRestingOnTheGroundKeepsItsContactWhenItFallsAsleep) {
    SceneObject& crate = ball("crate", {0, 1, 0}, 0.5f, false, false);
    crate.get<RigidBody>()->setUseGravity(true);
    wall("ground", {0, -0.5f, 0}, {10, 1, 10});
    runtime->runFrames(360);
    EXPECT_TRUE(crate.get<RigidBody>()->isSleeping());
    EXPECT_EQ(journal, (Journal{"crate:hit+:ground", "ground:hit+:crate"}));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

// As a scenario's `set` does: a body made kinematic by name stops falling at once.
TEST_F(PhysicsBodyTest, BodyFieldsWrittenByNameReachThePhysicsWorldAtOnce) {
    SceneObject& crate = ball("crate", {0, 10, 0}, 0.5f, false, false);
    const ClassInfo& info = crate.get<RigidBody>()->classInfo();
    ASSERT_TRUE(info.findField("useGravity")->write(crate.get<RigidBody>(), -1, true));
    runtime->runFrames(30);
    const float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 9.0f);
    ASSERT_TRUE(info.findField("isKinematic")->write(crate.get<RigidBody>(), -1, true));
    runtime->runFrames(30);
    EXPECT_FLOAT_EQ(crate.transform().position().y, fallen);
}

TEST_F(PhysicsBodyTest, ForcesAndVelocitiesSetInThePhysicsStepActInThatStep) {
    SceneObject& ballObject = ball("ball", {0, 10, 0}, 0.5f, false, false);
    ballObject.add<Pusher>().acceleration = {0, -9.8f, 0};
    RigidBody& body = *ballObject.get<RigidBody>();
    runtime->runFrames(60);  // 50 steps of 0.02 s
    EXPECT_NEAR(body.velocity().y, -9.8f, 1e-3f);

    body.addForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.velocity().y, -4.8f, 1e-3f);
    body.setMass(2.0f);
    body.addForce({0, 4, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().y, -2.8f, 1e-3f);
}

TEST_F(PhysicsBodyTest, FrozenAxesKeepStillWhileTheOthersMove) {
    SceneObject& sled = ball("sled", {0, 0, 0}, 0.5f, false, false);
    RigidBody& body = *sled.get<RigidBody>();
    body.setUseGravity(true);
    body.setFrozenPosition({false, true, false});
    body.setVelocity({1, 5, 0});
    EXPECT_EQ(body.velocity(), (Vec3{1, 0, 0}));
    runtime->runFrames(60);
    EXPECT_NEAR(sled.transform().position().x, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(sled.transform().position().y, 0.0f);
}

TEST_F(PhysicsBodyTest, MovingADynamicBodysTransformPutsItThere) {
    SceneObject& rider = ball("rider", {0, 0, 0}, 0.5f, false, false);
    rider.get<RigidBody>()->setVelocity({0, 0, 10});
    runtime->runFrames(6);  // 5 steps
    EXPECT_NEAR(rider.transform().position().z, 1.0f, 1e-4f);
    rider.get<RigidBody>()->setPosition({3, 0, 1});
    runtime->runFrames(6);
    EXPECT_NEAR(rider.transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rider.transform().position().z, 2.0f, 1e-4f);
}

TEST_F(PhysicsBodyTest, ABodyAddedLaterTakesOverTheCollidersBelowIt) {
    // Traffic templates get their body when they start, after their colliders are enabled.
    SceneObject& car = wall("car", {0, 0, 0}, {2, 1, 4});
    wall("kerb", {0, 0, 2.5f}, {4, 1, 1});
    runtime->runFrames(2);
    EXPECT_TRUE(journal.empty());  // two colliders of no body

    car.add<RigidBody>().freezeAll();
    runtime->runFrames(2);
    EXPECT_EQ(journal, (Journal{"kerb:hit+:car", "car:hit+:kerb"}));
    EXPECT_EQ(car.get<BoxCollider>()->attachedRigidBody(), car.get<RigidBody>());
}

TEST_F(PhysicsBodyTest, AHullWithoutPointsSurvivesItsBodyLeavingAndJoinsOneOnceGivenPoints) {
    SceneObject* a = nullptr;
    {
        World::Build build(world());
        a = &world().create("A");
        a->add<RigidBody>();
        a->add<ConvexHullCollider>();
    }
    runtime->runFrames(1);
    // The body goes first; the collider, which never joined it, then leaves on its own.
    world().destroy(*a->get<RigidBody>());
    runtime->runFrames(1);
    world().destroy(*a->get<ConvexHullCollider>());
    runtime->runFrames(1);
    EXPECT_EQ(a->get<ConvexHullCollider>(), nullptr);

    SceneObject& b = world().create("B");
    RigidBody& body = b.add<RigidBody>();
    ConvexHullCollider& hull = b.add<ConvexHullCollider>();
    runtime->runFrames(1);
    EXPECT_EQ(hull.attachedRigidBody(), nullptr);
    hull.setPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_EQ(hull.attachedRigidBody(), &body);
    world().destroy(b);
    runtime->runFrames(1);
}

using PhysicsServiceTest = RuntimeTest;

TEST_F(PhysicsServiceTest, WithoutThePhysicsServiceCollidersWarnOnceAndDoNothing) {
    SceneObject& o = world().create("lonely");
    BoxCollider& box = o.add<BoxCollider>();
    box.setEnabled(false);
    box.setEnabled(true);
    runtime->runFrames(3);
    EXPECT_EQ(Log::count("BoxCollider on \"lonely\" does nothing: add the PhysicsWorld service to "
                         "the runtime"),
              1u);
    EXPECT_EQ(box.attachedRigidBody(), nullptr);
}

}  // namespace
}  // namespace quorvik::test
