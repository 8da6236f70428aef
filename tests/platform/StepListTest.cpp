#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

class NoSteps : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    void onStarted() override {}
};

class FrameOnly : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    void onFrame() override {}
};

// Inherits its parent's frame step and adds a became-hidden step.
class FrameAndHidden : public FrameOnly {
  public:
    static void describe(ClassInfo&) {}
    void onBecameHidden() override {}
};

// Steps of its own, declared where outside code cannot name them: they must still run.
class HiddenSteps : public Behaviour {
  public:
    static void describe(ClassInfo& c) { c.setExecutionOrder(-10); }
    Journal* journal = nullptr;

  private:
    void onPhysicsStep() override { journal->push_back("hidden:physics"); }
    void onFrame() override { journal->push_back("hidden:frame"); }
    void onAfterUpdates() override { journal->push_back("hidden:after"); }
};

class PhysicsProbe : public Probe {
  public:
    static void describe(ClassInfo&) {}
    void onPhysicsStep() override { note("physics"); }
};

TEST(StepOverridesTest, ClassesAreListedForTheStepsTheyOverride) {
    struct Case {
        const char* name;
        unsigned steps;
        unsigned expected;
    };
    const Case cases[] = {
        {"overrides none", Registry::shared().of<NoSteps>().stepOverrides(), 0u},
        {"frame only", Registry::shared().of<FrameOnly>().stepOverrides(), kOverridesFrame},
        {"inherited and own", Registry::shared().of<FrameAndHidden>().stepOverrides(),
         kOverridesFrame | kOverridesBecameHidden},
        {"private overrides", Registry::shared().of<HiddenSteps>().stepOverrides(),
         kOverridesPhysicsStep | kOverridesFrame | kOverridesAfterUpdates},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.steps, c.expected) << c.name;
    }
}

using StepListTest = RuntimeTest;

TEST_F(StepListTest, ComponentAddedLaterWithLowerOrderRunsFirstInEveryStep) {
    Journal& j = journal;
    defineScene(0, "A", [&](World& w) {
        SceneObject& o = w.create("probe");
        auto& probe = o.add<PhysicsProbe>();
        probe.journal = &j;
        probe.label = "probe";
    });
    runtime->loadNow(0);
    runtime->runFrames(3);
    world().create("late").add<HiddenSteps>().journal = &j;
    j.clear();
    // Two frames of 1/60 s hold at least one 0.02 s physics step.
    runtime->runFrames(2);
    // Each step's list was sorted again for the newcomer: it goes first in all three.
    const Journal pair = {"hidden:", "probe:"};
    for (const char* step : {"physics", "frame", "after"}) {
        const Journal ran = only(j, step);
        ASSERT_FALSE(ran.empty()) << step;
        ASSERT_EQ(ran.size() % 2, 0u) << step;
        for (std::size_t i = 0; i < ran.size(); ++i) {
            EXPECT_EQ(ran[i], pair[i % 2] + step) << step << " entry " << i;
        }
    }
}

}  // namespace
}  // namespace quorvik::test
