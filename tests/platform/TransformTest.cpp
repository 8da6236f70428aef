/*
 * Pins down the conventions of rotations, transforms and random draws. Angles are in degrees, and
 * a yaw of 90 turns forward (0, 0, 1) to the right (1, 0, 0); the expected points in the transform
 * tests follow from that. Those tests build small parent chains in the fixture's world and read
 * world values back through them. One changes a chain step by step and holds it against a newly
 * built copy after each step.
 */
#include <functional>

#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The first three rows turn about one axis and so fix the sign of each turn. The last two combine
// axes and pass in one order only: with x before z, {90, 0, 90} would leave (1, 0, 0) alone and
// then turn it to (0, 1, 0).
TEST(EulerTest, AnglesApplyAboutZThenXThenY) {
    struct Case {
        Vec3 euler;
        Vec3 in;
        Vec3 out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw turns forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch turns forward down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll turns right to up
        // z first, then x: right -> up (z), then up -> forward (x).
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        // x first, then y: forward -> down (x); y leaves down alone.
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        expectNear(Quat::fromEuler(c.euler) * c.in, c.out);
    }
}

// Compares the raw angles, not the turns they stand for, so toEuler must answer in 0..360: -90 for
// the yaw of 270 would fail. The pitches stay clear of straight up and down, where yaw and roll
// can no longer be told apart.
TEST(EulerTest, RoundTripsThroughQuaternions) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {350, 120, 5}};
    for (const auto& e : cases) {
        const Quat q = Quat::fromEuler(e);
        expectNear(q.toEuler(), e, 1e-2f);
    }
}

using TransformTest = RuntimeTest;

TEST_F(TransformTest, ParentChainGivesWorldValues) {
    SceneObject& parent = world().create("parent");
    parent.transform().setPosition({0, 10, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    SceneObject& child = world().create("child", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    // Scale, then turn, then move: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 makes it (2, 0,
    // 0), and the parent's place adds (0, 10, 0).
    expectNear(child.transform().position(), {2, 10, 0});
    expectNear(parent.transform().inverseTransformPoint({2, 10, 0}), {0, 0, 1});

    // Re-parenting keeps the world position unless told otherwise.
    SceneObject& other = world().create("other");
    other.transform().setPosition({5, 0, 0});
    child.setParent(&other, true);
    expectNear(child.transform().position(), {2, 10, 0});
    // Without a parent the local position is the world position, whatever value it holds.
    child.setParent(nullptr, false);
    expectNear(child.transform().position(), child.transform().localPosition());
}

// World values are kept between reads: every change up the chain must still reach them.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    SceneObject& root = world().create("root");
    SceneObject& middle = world().create("middle", &root);
    SceneObject& leaf = world().create("leaf", &middle);
    SceneObject& elsewhere = world().create("elsewhere");
    elsewhere.transform().setPosition({-3, 1, 2});
    elsewhere.transform().setEulerAngles({0, 45, 10});
    leaf.transform().setLocalPosition({1, 2, 3});
    leaf.transform().setLocalEulerAngles({0, 30, 0});
    middle.transform().setLocalPosition({0, 5, 0});

    // The same chain built afresh, with nothing kept.
    auto expectLikeAFreshChain = [&](const char* what) {
        SceneObject* fresh = nullptr;
        // Listed from the top down, because each copy needs its parent to exist already. Missing
        // ancestors are null and skipped, so the list covers a chain of up to three; the leaf
        // comes last, which leaves its copy in fresh.
        for (const SceneObject* o : {leaf.parent() != nullptr && leaf.parent()->parent() != nullptr
                                         ? leaf.parent()->parent()
                                         : nullptr,
                                     leaf.parent(), &leaf}) {
            if (o == nullptr) {
                continue;
            }
            SceneObject& copy = world().create("copy", fresh);
            copy.transform().setLocalPosition(o->transform().localPosition());
            copy.transform().setLocalRotation(o->transform().localRotation());
            copy.transform().setLocalScale(o->transform().localScale());
            fresh = &copy;
        }
        const Transform& kept = leaf.transform();
        const Transform& made = fresh->transform();
        EXPECT_EQ(kept.position(), made.position()) << what;
        EXPECT_EQ(kept.forward(), made.forward()) << what;
        EXPECT_EQ(kept.lossyScale(), made.lossyScale()) << what;
        EXPECT_EQ(kept.localToWorldMatrix().multiplyPoint({1, 1, 1}),
                  made.localToWorldMatrix().multiplyPoint({1, 1, 1}))
            << what;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The rows build on each other and their order matters: the old root can only be "no longer
    // above" once the middle has moved under elsewhere.
    const Change changes[] = {
        {"nothing", [] {}},
        {"root moves",
         [&] {
             root.transform().setPosition({4, 0, -1});
         }},
        {"root turns",
         [&] {
             root.transform().rotate({0, 90, 0});
         }},
        {"middle grows",
         [&] {
             middle.transform().setLocalScale({2, 1, 3});
         }},
        {"leaf moves",
         [&] {
             leaf.transform().translate({0, 0, 1});
         }},
        {"middle moves to another parent", [&] { middle.setParent(&elsewhere, false); }},
        {"the old root moves: no longer above",
         [&] {
             root.transform().setPosition({9, 9, 9});
         }},
        {"the new parent turns",
         [&] {
             elsewhere.transform().rotate({10, 0, 0});
         }},
        {"leaf to the top, keeping its place", [&] { leaf.setParent(nullptr, true); }},
    };
    for (const Change& c : changes) {
        // Read first, so that what follows the change is a kept value.
        (void)leaf.transform().position();
        (void)leaf.transform().localToWorldMatrix();
        c.apply();
        expectLikeAFreshChain(c.what);
    }
}

TEST_F(TransformTest, RotateAroundTheWorldVerticalAxisThroughAPoint) {
    SceneObject& ball = world().create("ball");
    ball.transform().setPosition({1, 5, 0});
    ball.transform().rotateAround({0, 0, 0}, Vec3::up(), 90);
    // The offset from the axis turns from +x to -z while the height along the axis stays 5. The
    // ball itself turns by the same 90 degrees.
    expectNear(ball.transform().position(), {0, 5, -1});
    expectNear(ball.transform().eulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST_F(TransformTest, TranslateAndRotateAlongOwnAxes) {
    SceneObject& o = world().create("o");
    o.transform().setEulerAngles({0, 90, 0});
    o.transform().translate({0, 0, 2});
    expectNear(o.transform().position(), {2, 0, 0});
    o.transform().translate({0, 0, 2}, Space::World);
    expectNear(o.transform().position(), {2, 0, 2});
    o.transform().rotate({0, 0, 90});
    // A roll about the object's own z takes its up to its left, which the yaw of 90 has pointed
    // along world +z. About the world's z axis the result would be (-1, 0, 0).
    expectNear(o.transform().up(), {0, 0, 1}, 1e-4f);
}

TEST(RandomTest, IntegerDrawsExcludeTheMaximumAndFloatsIncludeBothEnds) {
    Random random(7);
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 1000; ++i) {
        const int v = random.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty range gives back its minimum, although the maximum is otherwise excluded.
    EXPECT_EQ(random.range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Equal seeds must give equal sequences.
    Random a(42);
    Random b(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    }
}

}  // namespace
}  // namespace quorvik::test
