#include <functional>

#include "PhysicsFixture.h"
#include "platform/time/FixedClock.h"

namespace quorvik::test {
namespace {

using PhysicsTriggerTest = PhysicsTest;

TEST_F(PhysicsTriggerTest, MovingInStayingAndMovingOutGiveOneBeginAndOneEnd) {
    SceneObject& probe = ball("probe", {-3, 0, 0}, 0.5f, true, true);
    wall("wall", {0, 0, 0}, {1, 1, 1});
    runtime->runFrames(3);
    EXPECT_TRUE(journal.empty());

    probe.transform().setPosition({0.4f, 0, 0});
    runtime->runFrames(30);
    EXPECT_EQ(journal, (Journal{"probe:trigger+:wall", "wall:trigger+:probe"}));

    journal.clear();
    probe.transform().setPosition({3, 0, 0});
    runtime->runFrames(3);
    EXPECT_EQ(journal, (Journal{"probe:trigger-:wall", "wall:trigger-:probe"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(PhysicsTriggerTest, TouchingFacesCountAndAGapDoesNot) {
    // The sphere's surface exactly on the box face, then a hair beyond it.
    SceneObject& probe = ball("probe", {1.0f, 0, 0}, 0.5f, true, true);
    wall("wall", {0, 0, 0}, {1, 1, 1});
    runtime->runFrames(2);
    EXPECT_EQ(journal, (Journal{"probe:trigger+:wall", "wall:trigger+:probe"}));
    journal.clear();
    probe.transform().setPosition({1.01f, 0, 0});
    runtime->runFrames(2);
    EXPECT_EQ(journal, (Journal{"probe:trigger-:wall", "wall:trigger-:probe"}));
}

struct Departure {
    const char* name;
    std::function<void(World&, SceneObject&)> leave;
    bool departedHears;  // whether the departed object hears the end too
    friend void PrintTo(const Departure& d, std::ostream* out) { *out << d.name; }
};

class PhysicsDepartureTest : public PhysicsTest,
                             public ::testing::WithParamInterface<std::tuple<Departure, bool>> {};

// However a collider goes away mid-contact, trigger or solid, the contact ends once; a departed
// object that is still alive and active hears the end too.
TEST_P(PhysicsDepartureTest, EndsTheContactOnce) {
    const auto& [departure, trigger] = GetParam();
    // A frozen body stays where it is put, overlapping the gate, so the contact lasts.
    SceneObject& probe = ball("probe", {0, 0, 0}, 0.5f, false, false);
    probe.get<RigidBody>()->freezeAll();
    SceneObject& gate = wall("gate", {0, 0, 0}, {2, 2, 2}, trigger);
    runtime->runFrames(4);
    ASSERT_EQ(journal.size(), 2u);
    journal.clear();

    departure.leave(world(), gate);
    runtime->runFrames(5);
    const std::string end = trigger ? ":trigger-:" : ":hit-:";
    Journal expected{"probe" + end + "gate"};
    if (departure.departedHears) {
        expected.push_back("gate" + end + "probe");
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(physics.contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsDepartureTest,
    ::testing::Combine(
        ::testing::Values(
            Departure{"DisablingTheCollider",
                      [](World&, SceneObject& o) { o.get<BoxCollider>()->setEnabled(false); },
                      true},
            Departure{"RemovingTheCollider",
                      [](World&, SceneObject& o) { o.removeComponent(*o.get<BoxCollider>()); },
                      true},
            Departure{"DeactivatingTheObject", [](World&, SceneObject& o) { o.setActive(false); },
                      false},
            Departure{"DestroyingTheObject", [](World& w, SceneObject& o) { w.destroy(o); },
                      false}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "Trigger" : "Solid");
    });

TEST_F(PhysicsTriggerTest, ColliderOnAChildReportsToTheBodysObjectToo) {
    {
        World::Build build(world());
        SceneObject& root = world().create("root");
        root.add<RigidBody>().setKinematic(true);
        listen(root);
        SceneObject& model = world().create("model", &root);
        model.transform().setLocalPosition({2, 0, 0});
        model.add<SphereCollider>().setTrigger(true);
        listen(model);
    }
    wall("segment", {2, 0, 0}, {1, 1, 1}, true);
    runtime->runFrames(2);
    EXPECT_EQ(journal, (Journal{"model:trigger+:segment", "root:trigger+:segment",
                                "segment:trigger+:model"}));
}

TEST_F(PhysicsTriggerTest, CollidersOfNoBodyNeverReportToEachOther) {
    SceneObject& mover = wall("mover", {-3, 0, 0}, {1, 1, 1}, true);
    wall("still", {0, 0, 0}, {1, 1, 1});
    runtime->runFrames(2);
    mover.transform().setPosition({0, 0, 0});
    runtime->runFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTriggerTest, AReceiverDestroyedEarlierInTheDispatchHearsNothingMore) {
    // The probe meets two gates in one step and destroys itself on the first report it hears.
    SceneObject& probe = ball("probe", {-5, 0, 0}, 0.5f, true, true);
    probe.get<ContactLog>()->destroySelfOnReport = true;
    wall("gateA", {0, 0, 0.6f}, {1, 1, 1}, true);
    wall("gateB", {0, 0, -0.6f}, {1, 1, 1}, true);
    runtime->runFrames(2);
    probe.transform().setPosition({0, 0, 0});
    runtime->runFrames(3);
    EXPECT_EQ(journal,
              (Journal{"probe:trigger+:gateA", "gateA:trigger+:probe", "gateB:trigger+:probe",
                       "gateA:trigger-:probe", "gateB:trigger-:probe"}));
}

TEST_F(PhysicsTriggerTest, ABoxResizedTouchesFromTheNextStep) {
    // The magnet: a coin's box grows to (9, 9, 9) and back.
    ball("rider", {0, 0, 0}, 0.5f, false, true);
    SceneObject& coin = wall("coin", {0, 0, 3}, {1, 1, 1}, true);
    runtime->runFrames(2);
    EXPECT_TRUE(journal.empty());

    coin.get<BoxCollider>()->setSize({9, 9, 9});
    runtime->frame();
    runtime->frame();
    EXPECT_EQ(journal, (Journal{"rider:trigger+:coin", "coin:trigger+:rider"}));
    journal.clear();
    coin.get<BoxCollider>()->setSize({1, 1, 1});
    runtime->frame();
    runtime->frame();
    EXPECT_EQ(journal, (Journal{"rider:trigger-:coin", "coin:trigger-:rider"}));
}

// A trigger sphere moved by its transform at 120 units/s, at 30 frames per second, crosses a
// wall 0.5 thick: 4 units a frame, far more than either is thick. Every start offset within one
// frame's travel must give one begin and one end.
TEST_F(PhysicsTriggerTest, AFastTriggerSphereNeverCrossesAThinWallUnreported) {
    runtime->setClock(std::make_unique<FixedClock>(1.0 / 30.0));
    constexpr float kPerFrame = 120.0f / 30.0f;
    wall("wall", {0, 0, 0}, {4, 4, 0.5f});
    for (float radius : {0.1f, 0.25f, 1.0f}) {
        SceneObject& probe = ball("probe", {0, 0, -20}, radius, true, true);
        for (float offset = 0.0f; offset < kPerFrame; offset += 0.25f) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << ", offset " << offset);
            journal.clear();
            probe.get<RigidBody>()->setPosition({0, 0, -20 - offset});
            for (int frame = 0; frame < 12; ++frame) {
                runtime->frame();
                probe.transform().translate({0, 0, kPerFrame}, Space::World);
            }
            // The wall registered first, so its side hears each report first.
            EXPECT_EQ(journal, (Journal{"wall:trigger+:probe", "probe:trigger+:wall",
                                        "wall:trigger-:probe", "probe:trigger-:wall"}));
        }
        world().destroy(probe);
        runtime->frame();
    }
}

}  // namespace
}  // namespace quorvik::test
