/*
 * Casts rays into scenes of boxes, spheres, capsules and hulls and checks which collider is hit,
 * how far away, at what point and with what normal. Scenes come from the fixture's helpers or are
 * built by hand, and the rays go straight to the physics service. No frame is run here, and the
 * only physics step is one called by hand between cases, so a ray has to see a moved, reparented
 * or rewritten collider without waiting for a step. Most tests loop over a table of cases in which
 * the expected distance follows from the shape's size and place.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"

namespace quorvik::test {
namespace {

using PhysicsRaycastTest = PhysicsTest;

// The near box spans z 4 to 6 and the far one 9 to 11. From the origin along +z the first face is
// therefore at 4, and from z = 20 looking back the far box's face at 11 is 9 away.
TEST_F(PhysicsRaycastTest, TheNearestColliderAlongTheRayIsHitWithinTheLength) {
    wall("near", {0, 0, 5}, {2, 2, 2});
    wall("far", {0, 0, 10}, {2, 2, 2});
    struct Case {
        Vec3 origin;
        Vec3 direction;
        // Measured in world units along the ray: 4.5 reaches the face at 4, while 3.9 stops short
        // of it.
        float length;
        const char* hit;  // nullptr: nothing
        float distance;
        Vec3 normal;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, PhysicsWorld::kUnlimited, "near", 4.0f, {0, 0, -1}},
        {{0, 0, 20}, {0, 0, -3}, PhysicsWorld::kUnlimited, "far", 9.0f, {0, 0, 1}},
        {{0, 0, 0}, {0, 0, 1}, 4.5f, "near", 4.0f, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 1}, 3.9f, nullptr, 0, {}},
        {{0, 0, 0}, {0, 0, -1}, PhysicsWorld::kUnlimited, nullptr, 0, {}},
        {{0, 5, 0}, {0, 0, 1}, PhysicsWorld::kUnlimited, nullptr, 0, {}},
        // From inside the near box: only the far one is met.
        {{0, 0, 5}, {0, 0, 1}, PhysicsWorld::kUnlimited, "far", 4.0f, {0, 0, -1}},
        // From the side, into the near box.
        {{3, 0, 5}, {-1, 0, 0}, 100.0f, "near", 2.0f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from z " << c.origin.z << " along " << c.direction.z);
        const std::optional<RaycastHit> hit = physics.raycast(c.origin, c.direction, c.length);
        // The expected distance and normal mean nothing on a miss, and the empty result must not
        // be dereferenced below.
        if (c.hit == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object().name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The distance counts world units whatever the direction's length, so the direction is
        // normalized first. For the ray from z = 20 along -3 this gives 20 - 9 = 11; unnormalized
        // it would give 20 - 27 = -7.
        EXPECT_NEAR(Vec3::distance(hit->point, c.origin + c.direction.normalized() * c.distance),
                    0.0f, 1e-3f);
        EXPECT_NEAR(Vec3::distance(hit->normal, c.normal), 0.0f, 1e-3f);
    }
}

// The boxes are created out of order along the ray, so the order of creation cannot pass for the
// order of distance: near is met at 4, the gate at 6.9 and far at 9.
TEST_F(PhysicsRaycastTest, AllHitsComeNearestFirstAndTriggersCanBeLeftOut) {
    wall("far", {0, 0, 10}, {2, 2, 2});
    wall("gate", {0, 0, 7}, {2, 2, 0.2f}, true);
    wall("near", {0, 0, 5}, {2, 2, 2});
    std::vector<std::string> names;
    for (const RaycastHit& hit : physics.raycastAll({0, 0, 0}, {0, 0, 1})) {
        names.push_back(hit.object().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"near", "gate", "far"}));

    // This ray starts behind the near box, which ends at z = 6, and in front of the gate at 6.9.
    // With triggers left out by the last argument, it passes the gate and meets far at z = 9.
    const auto solid = physics.raycast({0, 0, 6.5f}, {0, 0, 1}, PhysicsWorld::kUnlimited, false);
    ASSERT_TRUE(solid.has_value());
    EXPECT_EQ(solid->object().name(), "far");
}

TEST_F(PhysicsRaycastTest, ARayHitsTheColliderOfABodyPartAndSeesMovesAtOnce) {
    // A button moved in this frame is where the ray looks for it, before any physics step.
    SceneObject& button = wall("button", {0, 0, 5}, {1, 1, 1});
    button.transform().setPosition({4, 0, 5});
    // The button now spans x 3.5 to 4.5, so a hit along x = 0 would mean the ray still saw its old
    // place.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}).has_value());
    ASSERT_TRUE(physics.raycast({4, 0, 0}, {0, 0, 1}).has_value());

    SceneObject* arm = nullptr;
    {
        World::Build build(world());
        SceneObject& crane = world().create("crane");
        crane.add<RigidBody>().setKinematic(true);
        arm = &world().create("arm", &crane);
        arm->transform().setLocalPosition({0, 0, 8});
        arm->add<BoxCollider>();
        // The hook has no body of its own; its collider belongs to the crane's body above it. The
        // sphere is centred at z = 3 with a radius of 0.5, so it is met at 2.5, ahead of the arm
        // at z = 8.
        world().create("hook", &crane).add<SphereCollider>().setCenter({0, 0, 3});
    }
    const std::optional<RaycastHit> hit = physics.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object().name(), "hook");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
    EXPECT_EQ(hit->rigidBody(), world().find("crane")->get<RigidBody>());
    // Moving a child of the body, not the body itself, must also reach the ray: the arm now stands
    // in front of the hook.
    arm->transform().setLocalPosition({0, 0, 1});
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}).has_value());
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->object().name(), "arm");
}

// Still scenery is placed again only when its transform says it moved: every way its world
// place can change, one after another on the same chain, reaches the physics world.
TEST_F(PhysicsRaycastTest, AStillColliderFollowsEveryChangeOfItsChain) {
    SceneObject* base = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* box = nullptr;
    SceneObject* other = nullptr;
    {
        World::Build build(world());
        base = &world().create("base");
        arm = &world().create("arm", base);
        box = &world().create("box", arm);
        // The offset from the parent matters: turning or scaling the parent then changes the box's
        // world position as well as its shape.
        box->transform().setLocalPosition({4, 0, 0});
        box->add<BoxCollider>();
        other = &world().create("other");
        other->transform().setPosition({-20, 0, 0});
    }
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up, so their order matters. The box starts at x = 4, goes to 9, then to 16
    // after the double move, then to (-2, 0, 3) once the arm and the base have both moved.
    const Case cases[] = {
        {"the grandparent moves",
         [&] {
             base->transform().setPosition({5, 0, 0});
         }},
        {"the grandparent moves twice",
         [&] {
             base->transform().setPosition({8, 0, 0});
             base->transform().setPosition({12, 0, 0});
         }},
        {"the parent, then the grandparent",
         [&] {
             arm->transform().setLocalPosition({0, 0, 3});
             base->transform().setPosition({-6, 0, 0});
         }},
        {"the parent turns",
         [&] {
             arm->transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"the parent grows",
         [&] {
             arm->transform().setLocalScale({4, 1, 4});
         }},
        {"it moves to another parent", [&] { box->setParent(other, false); }},
        {"its new parent moves",
         [&] {
             other->transform().setPosition({-30, 0, 4});
         }},
        {"its old grandparent moves, which it left",
         [&] {
             base->transform().setPosition({30, 0, 0});
         }},
        {"it goes to the top level", [&] { box->setParent(nullptr, false); }},
        {"it moves at the top level",
         [&] {
             box->transform().setPosition({2, 0, -7});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 before = box->transform().position();
        c.change();
        const Vec3 at = box->transform().position();
        // The ray drops from 10 above the box's current world place, before any step has run since
        // the change.
        const auto hit = physics.raycast({at.x, 10, at.z}, {0, -1, 0});
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object().name(), "box");
        // The old place is checked only if the box has clearly left it. Scaled by 4 in x and z it
        // reaches about 2.83 from its centre to a corner, just under the limit of 3. When the old
        // grandparent moves, the box stays put and the ray there would rightly hit it.
        if (Vec3::distance(before, at) > 3.0f) {
            EXPECT_FALSE(physics.raycast({before.x, 10, before.z}, {0, -1, 0}).has_value());
        }
        // Stepping only after the checks lets the next change start from a world that has already
        // settled the previous one.
        physics.physicsStep(*runtime, 0.02f);
    }
}

struct ShapeCase {
    const char* name;
    std::function<void(SceneObject&)> build;
    float surface;  // how far from the object's origin a ray along -x meets it
};

// Each shape, placed, turned and scaled by its object, is met where its surface is.
TEST_F(PhysicsRaycastTest, EveryShapeIsHitAtItsSurface) {
    const std::vector<Vec3> cube{{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
    // Each surface is the half extent along x: a box 3 wide gives 1.5, a centre shifted by 0.5
    // gives 0.5 + 0.5 = 1, and a quarter turn about y brings the z size of 3 onto x. A capsule's
    // height includes its round ends, so 3 gives 1.5 lengthwise but only the radius of 0.5 across.
    const ShapeCase cases[] = {
        {"box",
         [](SceneObject& o) {
             o.add<BoxCollider>().setSize({3, 1, 1});
         },
         1.5f},
        {"off-centre box",
         [](SceneObject& o) {
             BoxCollider& b = o.add<BoxCollider>();
             b.setCenter({0.5f, 0, 0});
         },
         1.0f},
        {"scaled box",
         [](SceneObject& o) {
             o.transform().setLocalScale({4, 1, 1});
             o.add<BoxCollider>();
         },
         2.0f},
        {"turned box",
         [](SceneObject& o) {
             o.transform().setEulerAngles({0, 90, 0});
             o.add<BoxCollider>().setSize({1, 1, 3});
         },
         1.5f},
        {"sphere", [](SceneObject& o) { o.add<SphereCollider>().setRadius(1.25f); }, 1.25f},
        {"capsule along x",
         [](SceneObject& o) {
             CapsuleCollider& c = o.add<CapsuleCollider>();
             c.setDirection(CapsuleCollider::Direction::X);
             c.setHeight(3);
         },
         1.5f},
        {"capsule along y", [](SceneObject& o) { o.add<CapsuleCollider>().setHeight(3); }, 0.5f},
        // Hulls keep a thin margin around their points.
        {"hull", [&](SceneObject& o) { o.add<ConvexHullCollider>().setPoints(cube); }, 1.01f},
    };
    float x = 0.0f;
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier shapes stay in the world, so each gets its own place. The ray runs from x + 5 to
        // x - 4, while the previous shape, at x - 10, reaches no further than x - 8.
        x += 10.0f;
        {
            World::Build build(world());
            SceneObject& o = world().create(c.name);
            o.transform().setPosition({x, 0, 0});
            c.build(o);
        }
        const auto hit = physics.raycast({x + 5, 0, 0}, {-1, 0, 0}, 9.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object().name(), c.name);
        EXPECT_NEAR(hit->distance, 5.0f - c.surface, 2e-3f);
    }
}

TEST_F(PhysicsRaycastTest, AZeroDirectionHitsNothingAndSaysWhy) {
    // The wall stands where a ray along +z from the same origin would hit it, so the miss comes
    // from the direction alone.
    wall("wall", {0, 0, 0}, {2, 2, 2});
    EXPECT_FALSE(physics.raycast({0, 0, -5}, {0, 0, 0}).has_value());
    EXPECT_TRUE(Log::contains("A ray cast needs a finite, non-zero direction; it hits nothing"));
}

// A scenario's `set` writes a collider's fields by name on a live collider: the physics world
// must take the new shape at once, as a call of the setter would give it.
TEST_F(PhysicsRaycastTest, ColliderFieldsWrittenByNameReachThePhysicsWorldAtOnce) {
    using Add = Behaviour& (*)(SceneObject&);
    // The return type is spelled out because the lambda has to convert to the function pointer
    // type; left to deduction it would be a collider by value, not a reference to the base.
    const Add sphere = [](SceneObject& o) -> Behaviour& { return o.add<SphereCollider>(); };
    const Add box = [](SceneObject& o) -> Behaviour& { return o.add<BoxCollider>(); };
    const Add capsule = [](SceneObject& o) -> Behaviour& { return o.add<CapsuleCollider>(); };
    struct Case {
        Add add;
        const char* field;
        Value value;
        float distance;  // from 10 above the object, straight down; negative: nothing hit
    };
    // Distances are 10 minus the top of the shape: a radius of 2 gives 8, a centre raised by 3
    // gives 10 - 3.5 = 6.5, and a capsule of height 6 gives 10 - 3 = 7.
    const Case cases[] = {
        {sphere, "radius", 2.0f, 8.0f},
        {sphere, "center", Vec3(0, 3, 0), 6.5f},
        {box, "size", Vec3(4, 4, 4), 8.0f},
        {box, "center", Vec3(0, 3, 0), 6.5f},
        {capsule, "height", 6.0f, 7.0f},
        {capsule, "radius", 2.0f, 8.0f},  // a capsule is at least a ball
        {capsule, "direction", 0, 9.5f},  // along x
        {sphere, "isTrigger", true, -1.0f},
    };
    float x = 0;
    for (const Case& c : cases) {
        // All the objects share one name and stay in the world, so the spacing is what keeps a ray
        // from meeting an earlier one.
        x += 10;
        SceneObject& o = world().create("probe");
        o.transform().setPosition({x, 0, 0});
        Behaviour& collider = c.add(o);
        SCOPED_TRACE(testing::Message() << collider.classInfo().name() << "." << c.field);
        // Hitting the default shape first proves the collider is already live in the physics
        // world; otherwise the write might merely precede its first registration.
        ASSERT_TRUE(physics.raycast({x, 10, 0}, {0, -1, 0}, PhysicsWorld::kUnlimited, false));

        ASSERT_TRUE(collider.classInfo().findField(c.field)->write(&collider, -1, c.value));
        // Triggers are left out here, so writing isTrigger turns the earlier hit into a miss.
        const auto hit = physics.raycast({x, 10, 0}, {0, -1, 0}, PhysicsWorld::kUnlimited, false);
        if (c.distance < 0) {
            EXPECT_FALSE(hit.has_value());
        } else {
            ASSERT_TRUE(hit.has_value());
            EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace quorvik::test
