/*
 * Pins down when components get their life steps and in which order. The scene tests build scene 0
 * in a callback, load it, run frames and compare a journal of "label:step" lines, mostly in full,
 * so that an extra step fails as surely as a missing one. Waking happens inside the call that
 * causes it, starting waits for a start pass, and destruction waits for the end of a frame. The
 * last test needs no scene: it feeds bad frame times from a listed clock and counts the physics
 * steps that result.
 */
#include "support/TestRuntime.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/time/Clock.h"

namespace quorvik::test {
namespace {

// Copies the template once, in its first frame step, and writes a line before and after the call.
// Whatever the copy does inside the call lands between those two lines.
class Spawner : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    Journal* journal = nullptr;
    bool spawned = false;
    void onFrame() override {
        journal->push_back("spawner:frame");
        if (!spawned) {
            spawned = true;
            world().instantiate("probe", Vec3{1, 2, 3}, Quat::identity());
            journal->push_back("spawner:after-copy");
        }
    }
};

class Early : public Behaviour {
  public:
    // Runs before the default order: the probes' frame steps must see its result.
    static void describe(ClassInfo& c) { c.setExecutionOrder(-10); }
    Journal* journal = nullptr;
    void onFrame() override { journal->push_back("early:frame"); }
};

// Wakes two sleeping objects when it starts.
class Waker : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    // Both must be set before the waker's start step, which uses them unchecked.
    SceneObject* before = nullptr;
    SceneObject* after = nullptr;
    void onStarted() override {
        before->setActive(true);
        after->setActive(true);
    }
};

using LifecycleTest = RuntimeTest;

TEST_F(LifecycleTest, ObjectsActiveAtLoadRunEveryStepInOrder) {
    Journal& j = journal;
    defineScene(0, "A", [&](World& w) {
        SceneObject& parent = w.create("parent");
        addProbe(parent, j, "p");
        SceneObject& child = w.create("child", &parent);
        addProbe(child, j, "c");
    });
    runtime->scenes().load(0);
    runtime->frame();
    // Created and enabled run as a pair for one object before the next, parent first. The later
    // steps run as passes over all objects: everything has started before the first frame step,
    // and all frame steps are done before the first after step.
    EXPECT_EQ(j, (Journal{"p:created", "p:enabled", "c:created", "c:enabled", "p:started",
                          "c:started", "p:frame", "c:frame", "p:after", "c:after"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndStartsNextFrame) {
    Journal& j = journal;
    SceneObject* sleeper = nullptr;
    defineScene(0, "A", [&](World& w) {
        sleeper = &w.create("sleeper");
        addProbe(*sleeper, j, "s");
        sleeper->setActive(false);
    });
    runtime->loadNow(0);
    runtime->frame();
    // An object switched off while its scene is being built gets no step at all, not even created.
    EXPECT_TRUE(j.empty());

    sleeper->setActive(true);
    // Both steps run inside setActive itself, with no frame in between; only the start waits for
    // the next frame.
    EXPECT_EQ(j, (Journal{"s:created", "s:enabled"}));
    runtime->frame();
    EXPECT_EQ(j, (Journal{"s:created", "s:enabled", "s:started", "s:frame", "s:after"}));

    // Switching off and on again runs the enabled steps only.
    j.clear();
    sleeper->setActive(false);
    sleeper->setActive(true);
    EXPECT_EQ(j, (Journal{"s:disabled", "s:enabled"}));
}

TEST_F(LifecycleTest, ComponentWokenByAStartedStepStartsInThatPassOnlyWhenItComesLater) {
    Journal& j = journal;
    defineScene(0, "A", [&](World& w) {
        // The creation order puts the waker between the two sleepers, so the start pass has
        // already gone by one of them and has yet to reach the other.
        SceneObject& before = w.create("before");
        addProbe(before, j, "b");
        before.setActive(false);
        Waker& waker = w.create("waker").add<Waker>();
        SceneObject& after = w.create("after");
        addProbe(after, j, "a");
        after.setActive(false);
        waker.before = &before;
        waker.after = &after;
    });
    runtime->loadNow(0);
    runtime->frame();
    // The object that missed the start pass gets no frame or after step in this frame either:
    // those steps wait until it has started.
    EXPECT_EQ(j, (Journal{"b:created", "b:enabled", "a:created", "a:enabled", "a:started",
                          "a:frame", "a:after"}));

    // The one the pass had gone by starts in the next frame's pass, and later frames walk
    // no start pass for it again.
    j.clear();
    runtime->frame();
    runtime->frame();
    EXPECT_EQ(j, (Journal{"b:started", "b:frame", "a:frame", "b:after", "a:after", "b:frame",
                          "a:frame", "b:after", "a:after"}));
}

TEST_F(LifecycleTest, TemplateCopyMidFrameComesToLifeInTheCallAndStartsNextFrame) {
    Journal& j = journal;
    world().templates().define("probe", [&](World& w) {
        SceneObject& o = w.create("copy");
        addProbe(o, j, "copy");
        return &o;
    });
    defineScene(0, "A", [&](World& w) { w.create("spawner").add<Spawner>().journal = &j; });
    runtime->loadNow(0);
    runtime->frame();
    // The copy is created and enabled before instantiate returns, but it takes no part in the rest
    // of this frame.
    EXPECT_EQ(j, (Journal{"spawner:frame", "copy:created", "copy:enabled", "spawner:after-copy"}));
    SceneObject* copy = world().find("copy");
    ASSERT_NE(copy, nullptr);
    // The template sets no position, so this one comes from the instantiate call.
    EXPECT_EQ(copy->transform().position(), (Vec3{1, 2, 3}));

    j.clear();
    runtime->frame();
    // The copy's start comes before the spawner's frame step, since the start pass runs ahead of
    // all frame steps.
    EXPECT_EQ(j, (Journal{"copy:started", "spawner:frame", "copy:frame", "copy:after"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirstThenCreationOrder) {
    Journal& j = journal;
    defineScene(0, "A", [&](World& w) {
        addProbe(w.create("first"), j, "first");
        // Created second but first in the result: its order of -10 puts it ahead of both probes,
        // which share the default order and so keep their creation order.
        w.create("early").add<Early>().journal = &j;
        addProbe(w.create("second"), j, "second");
    });
    runtime->loadNow(0);
    runtime->frame();
    EXPECT_EQ(only(j, "frame"), (Journal{"early:frame", "first:frame", "second:frame"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsStepsAndCreatedRunsOnce) {
    Journal& j = journal;
    Probe* probe = nullptr;
    defineScene(0, "A", [&](World& w) { probe = &addProbe(w.create("o"), j, "o"); });
    runtime->loadNow(0);
    // Switched off after waking but before any start pass, so the frame that follows must not
    // start it.
    probe->setEnabled(false);
    runtime->frame();
    EXPECT_EQ(j, (Journal{"o:created", "o:enabled", "o:disabled"}));
    probe->setEnabled(true);
    runtime->frame();
    // Switching on again leads to the start that was still owed but must not repeat created.
    EXPECT_EQ(only(j, "created").size(), 1u);
    EXPECT_EQ(only(j, "started").size(), 1u);
    EXPECT_EQ(only(j, "frame").size(), 1u);
}

TEST_F(LifecycleTest, DestroyRequestTakesEffectAtEndOfFrame) {
    Journal& j = journal;
    SceneObject* doomed = nullptr;
    defineScene(0, "A", [&](World& w) {
        doomed = &w.create("doomed");
        addProbe(*doomed, j, "d");
        addProbe(w.create("child", doomed), j, "dc");
    });
    runtime->loadNow(0);
    runtime->frame();
    // Handles are taken because the raw pointers dangle once the object is gone, while a handle
    // then turns false.
    Handle<SceneObject> handle(doomed);
    Handle<Probe> probe(doomed->get<Probe>());
    j.clear();

    world().destroy(*doomed);
    EXPECT_TRUE(handle);
    runtime->frame();
    // The frame that asked still ran its steps; children go before their parent.
    EXPECT_EQ(j, (Journal{"d:frame", "dc:frame", "d:after", "dc:after", "dc:disabled",
                          "dc:destroyed", "d:disabled", "d:destroyed"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    // The child goes with its parent. Inactive objects are searched as well, so a child that was
    // merely switched off would be found.
    EXPECT_EQ(world().findIncludingInactive("child"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyAndComponentRemoval) {
    Journal& j = journal;
    SceneObject* o = nullptr;
    defineScene(0, "A", [&](World& w) {
        o = &w.create("o");
        addProbe(*o, j, "a");
        addProbe(*o, j, "b");
    });
    runtime->loadNow(0);
    Handle<SceneObject> handle(o);
    o->removeComponent(*o->getAll<Probe>()[0]);
    runtime->frame();
    ASSERT_EQ(o->getAll<Probe>().size(), 1u);
    EXPECT_EQ(o->get<Probe>()->label, "b");

    world().destroy(*o, 0.5f);
    // Frames here last 1/60 s, so 0.5 s is 30 of them. After 29 the object must still live and
    // after 31 it must be gone; frame 30 sits on the boundary, where rounding could decide, and is
    // left open.
    runtime->runFrames(29);
    EXPECT_TRUE(handle);
    runtime->runFrames(2);
    EXPECT_FALSE(handle);
}

class StepCounter : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};

// A clock under test control: each frame takes the next of its times.
class ListClock : public Clock {
  public:
    std::vector<double> times;
    std::size_t next = 0;
    // Once the list is used up, frames last 1/60 s, which the long run at the end of the test
    // relies on.
    double nextFrameSeconds() override { return next < times.size() ? times[next++] : 1.0 / 60; }
};

TEST(FixedStepTest, FrameTimesThatAreNoNumberCountAsNoneAndTheStepsGoOn) {
    Log::setConsoleEnabled(false);
    // The log is shared by the whole process, so old lines are dropped first; otherwise the
    // message looked for below could come from an earlier test.
    Log::clearMemory();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto clock = std::make_unique<ListClock>();
    clock->times = {inf, nan, -inf, -1.0, 0.04, 1.0 / 60, 1.0 / 60};
    Runtime runtime(std::move(clock));
    StepCounter* counter = nullptr;
    {
        World::Build build(runtime.world());
        counter = &runtime.world().create("counter").add<StepCounter>();
    }
    // Refused times make frames of no time; 0.04 s is two whole steps of 0.02 s exactly.
    const int expected[] = {0, 0, 0, 0, 2, 0, 1};
    // The 0.04 s frame leaves nothing over. The next 1/60 s is about 0.0167, short of a step, so 0
    // steps run; another brings the sum to 0.0333, which gives one step and carries 0.0133 on.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const int before = counter->steps;
        runtime.frame();
        EXPECT_EQ(counter->steps - before, expected[i]) << "frame " << i;
        // A single infinite or NaN time added to the running total would spoil it for good, so the
        // total is checked after every frame.
        EXPECT_TRUE(std::isfinite(runtime.time().sinceStart())) << "frame " << i;
    }
    EXPECT_TRUE(Log::contains("Frame time inf is not a finite number; the frame counts as 0 s"));
    // At 1/60 s frames the steps keep their rhythm: 5 in every 6 frames.
    int steps = counter->steps;
    runtime.runFrames(600);
    // 600 frames of 1/60 s are 10 s, and 10 s in steps of 0.02 s are 500 steps.
    EXPECT_EQ(counter->steps - steps, 500);
}

}  // namespace
}  // namespace quorvik::test
