/*
 * Checks what a scene load does to objects, handles and outstanding requests. The fixture defines
 * three scenes that count their builds and create one named object with a Keeper, so a test can
 * tell a new build from a leftover. Requests are made through scenes() and take effect in the next
 * frame, while loadNow() gives a test its starting scene at once.
 */
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// A component with a class-wide handle to itself, as the games' managers have.
class Keeper : public Behaviour {
  public:
    static void describe(ClassInfo& c) { c.staticField("instance", &Keeper::instance); }
    static inline Handle<Keeper> instance;
    void onCreated() override { instance = this; }
};

class SceneLoadTest : public RuntimeTest {
  protected:
    SceneLoadTest() {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the body runs at load time, long after the
            // loop variable is gone.
            defineScene(i, fmt::format("S{}", i), [this, i](World& w) {
                ++builds[i];
                w.create(fmt::format("in-S{}", i)).add<Keeper>();
            });
        }
    }
    int builds[3] = {0, 0, 0};
};

TEST_F(SceneLoadTest, HandlesEmptyWhenTheirSceneGoesAndSurvivorsStay) {
    runtime->loadNow(0);
    SceneObject& survivor = world().create("survivor");
    survivor.setSurvivesLoads(true);
    // The child is not marked as surviving itself; it stays because its parent does.
    SceneObject& kept = world().create("kept-child", &survivor);
    // A handle is used because it can be asked after the load, when a plain pointer to the old
    // object would dangle.
    Handle<SceneObject> inScene(world().find("in-S0"));
    ASSERT_TRUE(Keeper::instance);

    runtime->scenes().load("S1");
    runtime->frame();
    EXPECT_FALSE(inScene);
    EXPECT_EQ(runtime->scenes().activeName(), "S1");
    EXPECT_EQ(runtime->scenes().activeIndex(), 1);
    EXPECT_EQ(world().find("survivor"), &survivor);
    EXPECT_EQ(survivor.child(0), &kept);
    // The new scene's keeper took the class-wide handle.
    ASSERT_TRUE(Keeper::instance);
    EXPECT_EQ(Keeper::instance->object().name(), "in-S1");
}

TEST_F(SceneLoadTest, RequestTakesEffectNextFrameAndTheLastRequestWins) {
    runtime->loadNow(0);
    runtime->scenes().load(1);
    EXPECT_EQ(runtime->scenes().activeName(), "S0");
    auto op = runtime->scenes().loadAsync("S2");
    runtime->scenes().load(1);
    // The superseded asynchronous request finishes without a load.
    EXPECT_TRUE(op->isDone());
    // Scene 1 was asked for twice and S2 once in between, yet the frame does one load: S1 is built
    // once and S2 not at all.
    runtime->frame();
    EXPECT_EQ(runtime->scenes().activeName(), "S1");
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(builds[2], 0);
}

TEST_F(SceneLoadTest, UnknownSceneLogsAndChangesNothing) {
    runtime->loadNow(0);
    EXPECT_FALSE(runtime->scenes().load("Nowhere"));
    EXPECT_FALSE(runtime->scenes().load(42));
    runtime->frame();
    EXPECT_EQ(runtime->scenes().activeName(), "S0");
    EXPECT_TRUE(Log::contains("Scene \"Nowhere\" is not in the build table"));
    EXPECT_TRUE(Log::contains("Scene 42 is not in the build table"));
}

TEST_F(SceneLoadTest, ReloadingTheSameSceneBuildsAFreshCopy) {
    runtime->loadNow(0);
    Handle<SceneObject> first(world().find("in-S0"));
    runtime->scenes().load("S0");
    runtime->frame();
    EXPECT_FALSE(first);
    EXPECT_NE(world().find("in-S0"), nullptr);
    EXPECT_EQ(builds[0], 2);
}

TEST_F(SceneLoadTest, FindsObjectsByNameTagAndComponent) {
    runtime->loadNow(0);
    SceneObject& a = world().create("a");
    a.setTag("Platform");
    SceneObject& b = world().create("b");
    b.setTag("Platform");
    // An inactive object drops out of the searches by tag and by name; findIncludingInactive still
    // returns it.
    b.setActive(false);
    EXPECT_EQ(world().findAllWithTag("Platform"), (std::vector<SceneObject*>{&a}));
    EXPECT_EQ(world().find("b"), nullptr);
    EXPECT_EQ(world().findIncludingInactive("b"), &b);
    EXPECT_EQ(world().findComponent("Keeper"), Keeper::instance.get());
    EXPECT_EQ(world().findComponent<Keeper>(), Keeper::instance.get());
}

}  // namespace
}  // namespace quorvik::test
