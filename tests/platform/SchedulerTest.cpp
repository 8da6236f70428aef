/*
 * Checks delayed calls, messages and routines against frame counts, with 60 frames to a second of
 * game time. The fixture loads a scene holding a Probe, which counts and journals its pings, and a
 * Stepper, whose routines note the frame in which they resume. Tests start work between frames,
 * run a known number of frames and compare.
 */
#include "support/TestRuntime.h"

#include "platform/schedule/AsyncOperation.h"

namespace quorvik::test {
namespace {

class Stepper : public Behaviour {
  public:
    static void describe(ClassInfo& c) { c.op("Run", &Stepper::Run); }
    std::vector<std::uint64_t> steps;
    Routine Run() {
        for (int i = 0; i < 3; ++i) {
            steps.push_back(time().frameCount());
            co_await waitSeconds(1.0);
        }
        steps.push_back(time().frameCount());
    }
    // The request is taken by value, so the routine's own frame keeps it alive while suspended; a
    // reference might outlive what it refers to.
    Routine WaitFor(std::shared_ptr<AsyncOperation> op) {
        co_await waitFor(std::move(op));
        steps.push_back(time().frameCount());
    }
};

class SchedulerTest : public RuntimeTest {
  protected:
    SchedulerTest() {
        defineScene(0, "A", [this](World& w) {
            probe = &addProbe(w.create("p"), journal, "p");
            stepper = &w.create("s").add<Stepper>();
        });
        // The scene body fills in probe and stepper, so the load has to happen before a test uses
        // them.
        runtime->loadNow(0);
    }
    Probe* probe = nullptr;
    Stepper* stepper = nullptr;
};

TEST_F(SchedulerTest, DelayedCallRunsOnceAfterItsDelay) {
    probe->callLater("Ping", 0.5f);
    // Half a second is 30 frames: 29 must not be enough and the next one must.
    runtime->runFrames(29);
    EXPECT_EQ(probe->pings, 0);
    runtime->runFrames(1);
    EXPECT_EQ(probe->pings, 1);
    runtime->runFrames(60);
    EXPECT_EQ(probe->pings, 1);
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsPeriodUntilCancelled) {
    probe->callRepeating("Ping", 0.1f, 0.25f);
    runtime->runFrames(6);  // 0.1 s
    EXPECT_EQ(probe->pings, 1);
    runtime->runFrames(60);  // to 1.1 s: calls at 0.35, 0.6, 0.85, 1.1
    EXPECT_EQ(probe->pings, 5);
    EXPECT_TRUE(probe->isCallPending("Ping"));
    probe->cancelCalls();
    runtime->runFrames(60);
    EXPECT_EQ(probe->pings, 5);
    EXPECT_FALSE(probe->isCallPending());
}

TEST_F(SchedulerTest, CallsGoOnWhileDisabledAndEndWithTheComponent) {
    probe->callRepeating("Ping", 0.0f, 0.5f);
    probe->setEnabled(false);
    // The first call comes in the first frame and the second half a second later, so 31 frames
    // hold two calls and not a third.
    runtime->runFrames(31);
    EXPECT_EQ(probe->pings, 2);
    world().destroy(probe->object());
    runtime->runFrames(120);
    EXPECT_EQ(runtime->scheduler().pendingCallCount(), 0u);
}

TEST_F(SchedulerTest, UnknownOperationLogsTheClassAndTheName) {
    probe->callLater("Nope", 0.0f);
    EXPECT_TRUE(Log::contains("Probe has no operation \"Nope\""));
    EXPECT_EQ(runtime->scheduler().pendingCallCount(), 0u);
    EXPECT_TRUE(Registry::call(*probe, "Add", 3));
    EXPECT_FALSE(Registry::call(*probe, "Add", std::string("x")));
    EXPECT_EQ(probe->value, 3);
}

TEST_F(SchedulerTest, MessageReachesEveryReceiverOnTheObject) {
    addProbe(probe->object(), journal, "q");
    probe->object().sendMessage("Ping");
    EXPECT_EQ(probe->pings, 1);
    EXPECT_EQ(only(journal, "ping"), (Journal{"p:ping", "q:ping"}));
    // The last argument turns off the report of a missing receiver. This case runs first because
    // the check looks for the absence of a line that the next send logs.
    stepper->object().sendMessage("Ping", {}, false);
    EXPECT_FALSE(Log::contains("Message \"Ping\" sent to \"s\" has no receiver"));
    stepper->object().sendMessage("Ping");
    EXPECT_TRUE(Log::contains("Message \"Ping\" sent to \"s\" has no receiver"));
}

TEST_F(SchedulerTest, RoutineWaitsWholeSecondsOfGameTime) {
    Registry::call(*stepper, "Run");
    runtime->runFrames(200);
    // Started before the first frame; each wait of 1 s is 60 frames.
    EXPECT_EQ(stepper->steps, (std::vector<std::uint64_t>{0, 60, 120, 180}));
}

TEST_F(SchedulerTest, RoutineEndsWhenItsObjectIsDeactivatedOrDestroyed) {
    stepper->startRoutine(stepper->Run());
    runtime->runFrames(70);
    stepper->object().setActive(false);
    stepper->object().setActive(true);
    runtime->runFrames(200);
    // Steps were noted at frames 0 and 60. Deactivation at 70 ended the routine, and switching the
    // object back on did not resume it.
    EXPECT_EQ(stepper->steps.size(), 2u);

    stepper->startRoutine(stepper->Run());
    world().destroy(stepper->object());
    runtime->frame();
    EXPECT_EQ(runtime->scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineWaitsForARequest) {
    auto op = std::make_shared<AsyncOperation>();
    stepper->startRoutine(stepper->WaitFor(op));
    runtime->runFrames(10);
    EXPECT_TRUE(stepper->steps.empty());
    op->finish();
    runtime->frame();
    // Ten frames passed while the request was open; finish() itself resumes nothing, the frame
    // after it does.
    EXPECT_EQ(stepper->steps, (std::vector<std::uint64_t>{11}));
}

}  // namespace
}  // namespace quorvik::test
