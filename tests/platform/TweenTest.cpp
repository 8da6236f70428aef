/*
 * Runs tweens frame by frame at 60 frames per second and checks where the target stands and in
 * which frame the completion callback arrives. A test builds objects in the fixture's world, hands
 * a request to the Tweens service and advances the runtime; a Recorder notes the frame of each
 * callback. Expected frames are seconds times 60, counted from the frame before the request first
 * runs. Since requests on one property of one object affect each other, several tests are about
 * which of them wins and what the loser leaves behind.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/ColorTarget.h"
#include "platform/tween/Tweens.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// Records the frame of each completion callback it receives.
class Recorder : public Behaviour {
  public:
    // Completion callbacks are named by string, so both methods are registered under the names
    // that the requests pass to setOnComplete.
    static void describe(ClassInfo& c) {
        c.op("First", &Recorder::First).op("Second", &Recorder::Second);
    }
    std::vector<std::uint64_t> first;
    std::vector<std::uint64_t> second;
    // The length of the list tells how often the callback came, its entries when.
    void First() { first.push_back(time().frameCount()); }
    void Second() { second.push_back(time().frameCount()); }
};

// A colour that a fade can change, as a picture or a text has.
class Tint : public Behaviour, public ColorTarget {
  public:
    static void describe(ClassInfo&) {}
    Color tint;
    Color color() const override { return tint; }
    void setColor(const Color& c) override { tint = c; }
};

// Moves its object by one unit along x every frame, as a follow camera would.
class Walker : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    // World space keeps the step along the world's x however the object is turned.
    void onFrame() override { transform().translate({1, 0, 0}, Space::World); }
};

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// For values that must land on the target itself: no tolerance, so a tween that stops a rounding
// error short fails.
void expectExactly(const Vec3& actual, const Vec3& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

class TweenTest : public RuntimeTest {
  protected:
    // Uses runtime in the initializer, so the base class must have created it in its own
    // constructor.
    TweenTest() : tweens(runtime->addService<Tweens>()) {}

    SceneObject& make(const std::string& name, const Vec3& at = {}) {
        SceneObject& o = world().create(name);
        o.transform().setLocalPosition(at);
        return o;
    }
    // A receiver object for completion callbacks.
    Recorder& receiver() { return make("receiver").add<Recorder>(); }
    std::uint64_t frame() const { return runtime->time().frameCount(); }

    Tweens& tweens;
};

// At 60 frames per second a 1 s tween requested before frame 1 ends in frame 60.
TEST_F(TweenTest, MovesAndScalesEndExactlyOnTargetInTheFrameTheyCallBack) {
    struct Case {
        const char* name;
        TweenProperty property;
        Vec3 to;
    };
    const Case cases[] = {
        {"local position", TweenProperty::LocalPosition, {0.1f, -0.3f, 7.7f}},
        {"world position", TweenProperty::WorldPosition, {-3.3f, 0.7f, 1.1f}},
        {"local scale", TweenProperty::LocalScale, {0.3f, 1.7f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parent is moved and turned so that local and world values differ; a tween that mixed
        // up the two would end in the wrong place.
        SceneObject& parent = make("parent", {5, 0, 0});
        parent.transform().setLocalEulerAngles({0, 90, 0});
        SceneObject& box = world().create("box", &parent);
        Recorder& done = receiver();
        TweenRequest r;
        r.target = &box;
        r.property = c.property;
        r.value = c.to;
        r.time = 1.0f;
        tweens.start(r.setOnComplete(done.object(), "First"));
        auto read = [&] {
            return c.property == TweenProperty::WorldPosition ? box.transform().position()
                   : c.property == TweenProperty::LocalScale  ? box.transform().localScale()
                                                              : box.transform().localPosition();
        };
        // Read after start and before any frame: a request alone does not move the target yet.
        const Vec3 from = read();
        const std::uint64_t begin = frame();

        runtime->runFrames(30);
        expectNear(read(), Vec3::lerp(from, c.to, 0.5f), 1e-4f);
        // 30 + 29 frames stop one short of the end, so a callback that comes a frame early is
        // caught.
        runtime->runFrames(29);
        EXPECT_TRUE(done.first.empty());
        runtime->runFrames(1);
        ASSERT_EQ(done.first.size(), 1u);
        EXPECT_EQ(done.first[0], begin + 60);
        if (c.property == TweenProperty::WorldPosition) {
            expectNear(read(), c.to, 1e-5f);  // through the parent's turn and back
        } else {
            expectExactly(read(), c.to);
        }
        EXPECT_EQ(tweens.count(), 0u);
        // The frame counter runs on through the rows, which is why each row takes its own begin
        // and clears its objects away before the next.
        world().destroy(parent);
        world().destroy(done.object());
        runtime->frame();
    }
}

TEST_F(TweenTest, DelayThenDurationPassBeforeTheCallback) {
    SceneObject& box = make("box", {0, 0, 0});
    Recorder& done = receiver();
    tweens.start(TweenRequest::moveLocal(box, {60, 0, 0}, 1.0f)
                     .setDelay(0.5f)
                     .setOnComplete(done.object(), "First"));
    runtime->runFrames(29);
    EXPECT_EQ(box.transform().localPosition().x, 0.0f);
    // A request counts as tweening while it still waits out its delay.
    EXPECT_TRUE(tweens.isTweening(box, TweenProperty::LocalPosition));
    // Frame 60: the 30 frames of delay are over and 30 of the 60 frames of the move are done, so x
    // is half of 60.
    runtime->runFrames(31);
    EXPECT_NEAR(box.transform().localPosition().x, 30.0f, 1e-3f);
    runtime->runFrames(29);
    EXPECT_TRUE(done.first.empty());
    runtime->runFrames(1);
    EXPECT_EQ(done.first, std::vector<std::uint64_t>{90});
    EXPECT_EQ(box.transform().localPosition().x, 60.0f);
}

TEST_F(TweenTest, ScaledTimeDrivesTweens) {
    SceneObject& box = make("box");
    Recorder& done = receiver();
    runtime->time().setTimeScale(0.5f);
    tweens.start(
        TweenRequest::moveLocal(box, {1, 0, 0}, 1.0f).setOnComplete(done.object(), "First"));
    // At half speed a frame brings 1/120 s, so the 1 s move needs 120 frames.
    runtime->runFrames(119);
    EXPECT_TRUE(done.first.empty());
    runtime->runFrames(1);
    EXPECT_EQ(done.first.size(), 1u);
}

TEST_F(TweenTest, SpeedSetsTheTimeFromTheDistance) {
    struct Case {
        const char* name;
        TweenRequest request;
        std::uint64_t endFrame;
    };
    SceneObject& box = make("box", {0, 0, 0});
    box.transform().setLocalScale({0, 0, 0});
    Recorder& done = receiver();
    // The time of 0 in each request gives way to distance divided by speed. The scale takes 1.732
    // s, or 103.9 frames, and so ends in frame 104. Each row uses another property of the same
    // box, so no row shifts the starting point of a later one.
    const Case cases[] = {
        // 10 units at 5 per second: 2 s.
        {"position", TweenRequest::moveLocal(box, {10, 0, 0}, 0).setSpeed(5), 120},
        // From scale 0 to 1 on every axis is sqrt(3) = 1.732 s at 1 per second.
        {"scale", TweenRequest::scaleLocal(box, {1, 1, 1}, 0).setSpeed(1), 104},
        // A turn of 90 degrees at 45 per second: 2 s.
        {"rotation", TweenRequest::rotateWorld(box, {0, 90, 0}, 0).setSpeed(45), 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        done.first.clear();
        const std::uint64_t begin = frame();
        TweenRequest r = c.request;
        tweens.start(r.setOnComplete(done.object(), "First"));
        // Goes well past the longest row, 120 frames, so that a second callback would show up too.
        runtime->runFrames(200);
        EXPECT_EQ(done.first, std::vector<std::uint64_t>{begin + c.endFrame});
    }
}

TEST_F(TweenTest, LaterRequestReplacesTheRunningOneWhichNeverCallsBack) {
    SceneObject& box = make("box", {0, 0, 0});
    Recorder& done = receiver();
    tweens.start(
        TweenRequest::moveLocal(box, {60, 0, 0}, 1.0f).setOnComplete(done.object(), "First"));
    tweens.start(
        TweenRequest::scaleLocal(box, {3, 3, 3}, 1.0f).setOnComplete(done.object(), "Second"));
    runtime->runFrames(30);
    const float reached = box.transform().localPosition().x;
    EXPECT_NEAR(reached, 30.0f, 1e-3f);

    tweens.start(TweenRequest::moveLocal(box, {0, 60, 0}, 1.0f));
    runtime->runFrames(1);  // the new move starts where the old one stopped
    // One frame is 1/60 of the way from (30, 0, 0) to (0, 60, 0): x falls to 29.5 and y rises to
    // 1.
    EXPECT_NEAR(box.transform().localPosition().x, reached * (59.0f / 60.0f), 1e-3f);
    EXPECT_NEAR(box.transform().localPosition().y, 1.0f, 1e-3f);
    runtime->runFrames(120);
    EXPECT_TRUE(done.first.empty());
    EXPECT_EQ(done.second, std::vector<std::uint64_t>{60});  // the scale ran beside it
    expectExactly(box.transform().localPosition(), {0, 60, 0});
    expectExactly(box.transform().localScale(), {3, 3, 3});
}

// The select button's rows: each direction issues two requests on its local position, one
// right after the other; the second one's timing and target win.
TEST_F(TweenTest, SelectButtonDoubleRequestEndsAtTheSecondTarget) {
    SceneObject& select = make("tweenSelectBtn", {0, 0, 0});
    Recorder& done = receiver();
    tweens.start(TweenRequest::moveLocal(select, {1600, 0, 0}, 1.8f)
                     .setEase("easeInBack")
                     .setOnComplete(done.object(), "First"));
    tweens.start(TweenRequest::moveLocal(select, {-1400, 0, 0}, 2.0f)
                     .setEase("easeInBack")
                     .setOnComplete(done.object(), "Second"));
    // The first request would be ending at 1600 now. The position is looked at this late, 0.9 of
    // the way through the 2 s, because easeInBack first swings away from its target and x is
    // positive for a while.
    runtime->runFrames(108);  // 1.8 s
    EXPECT_LT(select.transform().localPosition().x, 0.0f);
    runtime->runFrames(60);
    EXPECT_TRUE(done.first.empty());
    EXPECT_EQ(done.second, std::vector<std::uint64_t>{120});
    expectExactly(select.transform().localPosition(), {-1400, 0, 0});
}

// The "+5" popup issues grow, fly and shrink together; the shrink waits a second, so the grow
// must play first and is not taken over until the shrink begins.
TEST_F(TweenTest, DelayedRequestsOnOnePropertyPlayInTurn) {
    SceneObject& target = make("banana_T", {-200, 300, 0});
    SceneObject& popup = make("AnimBananaScore", {0, 0, 0});
    popup.transform().setLocalScale({0, 0, 0});
    Recorder& done = receiver();
    tweens.start(TweenRequest::scaleLocal(popup, {1, 1, 1}, 0.5f)
                     .setEase("easeOutSine")
                     .setOnComplete(done.object(), "First"));
    // Another property than the scale, so it runs beside the grow and the shrink: it begins after
    // 30 frames and ends in frame 90.
    tweens.start(TweenRequest::moveWorld(popup, target.transform().position(), 1.0f)
                     .setDelay(0.5f)
                     .setEase("spring"));
    tweens.start(TweenRequest::scaleLocal(popup, {0, 0, 0}, 0.3f).setDelay(1.0f));
    runtime->runFrames(30);
    EXPECT_EQ(done.first, std::vector<std::uint64_t>{30});
    expectExactly(popup.transform().localScale(), {1, 1, 1});
    runtime->runFrames(29);  // the shrink begins in frame 60
    expectExactly(popup.transform().localScale(), {1, 1, 1});
    // Frame 78: 60 frames of delay and 18 of shrinking.
    runtime->runFrames(19);
    expectExactly(popup.transform().localScale(), {0, 0, 0});
    runtime->runFrames(12);
    expectExactly(popup.transform().position(), {-200, 300, 0});
}

// The counterpart of the popup. A request that begins ends those issued before it on the same
// property, whether they run or wait, and leaves alone those issued after it. Here the second one
// begins at once and drops the first, which is still waiting.
TEST_F(TweenTest, LaterRequestThatBeginsFirstCancelsAnEarlierOneStillWaiting) {
    SceneObject& box = make("box", {0, 0, 0});
    Recorder& done = receiver();
    tweens.start(TweenRequest::moveLocal(box, {100, 0, 0}, 0.5f)
                     .setDelay(1.0f)
                     .setOnComplete(done.object(), "First"));
    tweens.start(TweenRequest::moveLocal(box, {0, 10, 0}, 0.5f));
    // The dropped move would have been over after 90 frames, so it has had ample time to show
    // itself.
    runtime->runFrames(180);
    EXPECT_TRUE(done.first.empty());
    expectExactly(box.transform().localPosition(), {0, 10, 0});
    EXPECT_EQ(tweens.count(), 0u);
}

// The count is the number of plays in all, not of repeats. At 1.25 s the second play is a quarter
// done: back from 100 to 75 for a ping-pong, up from 0 to 25 for a loop. A ping-pong ends at the
// start after an even number of plays and at the target after an odd one.
TEST_F(TweenTest, PingPongAndLoopRepeatThePlay) {
    struct Case {
        LoopType loop;
        int plays;
        float xAtOneAndAQuarter;
        float xAtEnd;
    };
    // x goes 0 -> 100 in 1 s per play, linear.
    const Case cases[] = {
        {LoopType::PingPong, 2, 75.0f, 0.0f},
        {LoopType::Loop, 2, 25.0f, 100.0f},
        {LoopType::PingPong, 3, 75.0f, 100.0f},
    };
    for (const Case& c : cases) {
        // Puts both parts of the row into one number: the loop type in the tens, the plays in the
        // units.
        SCOPED_TRACE(static_cast<int>(c.loop) * 10 + c.plays);
        SceneObject& box = make("box", {0, 0, 0});
        Recorder& done = receiver();
        const std::uint64_t begin = frame();
        tweens.start(TweenRequest::moveLocal(box, {100, 0, 0}, 1.0f)
                         .setLoop(c.loop, c.plays)
                         .setOnComplete(done.object(), "First"));
        runtime->runFrames(75);
        EXPECT_NEAR(box.transform().localPosition().x, c.xAtOneAndAQuarter, 1e-3f);
        runtime->runFrames(60 * static_cast<std::uint64_t>(c.plays) - 75);
        EXPECT_EQ(done.first, std::vector<std::uint64_t>{begin + 60 * c.plays});
        EXPECT_EQ(box.transform().localPosition().x, c.xAtEnd);
        world().destroy(box);
        world().destroy(done.object());
        runtime->frame();
    }
}

TEST_F(TweenTest, EndlessLoopKeepsCyclingAndNeverCallsBack) {
    SceneObject& box = make("box", {0, 0, 0});
    Recorder& done = receiver();
    // setLoop without a count repeats for ever, so no callback is due.
    tweens.start(TweenRequest::moveLocal(box, {100, 0, 0}, 1.0f)
                     .setLoop(LoopType::PingPong)
                     .setOnComplete(done.object(), "First"));
    runtime->runFrames(60 * 11 + 15);  // a quarter into the twelfth play, a backward one
    // Even plays run backwards, so a quarter of the twelfth has come from 100 down to 75. The
    // tolerance is wider than elsewhere to leave room for rounding over 675 frames.
    EXPECT_NEAR(box.transform().localPosition().x, 75.0f, 1e-2f);
    EXPECT_TRUE(done.first.empty());
    EXPECT_TRUE(tweens.isTweening(box, TweenProperty::LocalPosition));
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    struct Case {
        const char* name;
        TweenProperty property;
        Vec3 amount;
        float time;
    };
    // The value is the size of the swing here, not a place to reach, and the end has to give back
    // the starting value exactly.
    const Case cases[] = {
        {"punch scale", TweenProperty::PunchScale, {1, 1, 0}, 0.3f},
        {"position shake", TweenProperty::PositionShake, {1, 1, 1}, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& box = make("box", {0.3f, -0.7f, 2.9f});
        box.transform().setLocalScale({1.1f, 0.9f, 1.3f});
        const bool onScale = c.property == TweenProperty::PunchScale;
        auto read = [&] {
            return onScale ? box.transform().localScale() : box.transform().localPosition();
        };
        const Vec3 start = read();
        Recorder& done = receiver();
        TweenRequest r;
        r.target = &box;
        r.property = c.property;
        r.value = c.amount;
        r.time = c.time;
        tweens.start(r.setOnComplete(done.object(), "First"));

        float farthest = 0.0f;
        // Rounded, not cut off, because a float product may fall just below the whole number: 18
        // frames for the punch and 36 for the shake.
        const auto frames = static_cast<int>(std::lround(c.time * 60.0f));
        for (int i = 0; i < frames - 1; ++i) {
            runtime->frame();
            farthest = std::max(farthest, Vec3::distance(read(), start));
        }
        // Without this a tween that never moved its target would pass as well.
        EXPECT_GT(farthest, 0.3f);
        EXPECT_TRUE(done.first.empty());
        runtime->frame();
        EXPECT_EQ(done.first.size(), 1u);
        expectExactly(read(), start);
        world().destroy(box);
        world().destroy(done.object());
        runtime->frame();
    }
}

// A button punched on press and again on release, before the first punch is over.
TEST_F(TweenTest, ReplacedPunchLeavesNoOffsetBehind) {
    SceneObject& button = make("dayLight");
    button.transform().setLocalScale({1.5f, 1.5f, 1});
    tweens.start(TweenRequest::punchScale(button, {1, 1, 0}, 0.3f));
    runtime->runFrames(2);  // near the top of the first swing
    // Two frames in, the button is well above its resting 1.5. A second punch that took this scale
    // for the resting one would leave the button too large at the end.
    EXPECT_GT(button.transform().localScale().x, 2.0f);
    tweens.start(TweenRequest::punchScale(button, {1, 1, 0}, 0.3f));
    runtime->runFrames(18);
    expectExactly(button.transform().localScale(), {1.5f, 1.5f, 1});
}

// A camera that glides on by itself while it shakes keeps its glide.
TEST_F(TweenTest, ShakeKeepsMovesMadeMeanwhile) {
    SceneObject& camera = make("Main Camera", {0, 0, 0});
    camera.add<Walker>();
    tweens.start(TweenRequest::shakePosition(camera, {1, 1, 1}, 0.6f));
    runtime->runFrames(40);
    // The shake is over after 36 frames, the walk covers 40 units in 40. The shake may therefore
    // only add and take back its own offset; writing back the position it started from would undo
    // the walk.
    expectNear(camera.transform().localPosition(), {40, 0, 0}, 1e-3f);
}

TEST_F(TweenTest, WorldRotationTurnsToEulerTargets) {
    struct Case {
        Vec3 target;
        Vec3 parentEuler;
    };
    // 180 and -180 end in the same orientation and differ only on the way, at 90 or -90 half way
    // through. The rows with several axes tell a turn that advances each angle evenly from one
    // along the shortest arc: {0, 50, 70} must pass through {0, 25, 35}.
    const Case cases[] = {
        {{0, 90, 0}, {}},  {{0, -90, 0}, {}},   {{180, 0, 0}, {}},  {{-180, 0, 0}, {}},
        {{0, 50, 70}, {}}, {{0, -50, -70}, {}}, {{30, 45, 60}, {}}, {{0, 25, 0}, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        SceneObject& parent = make("parent");
        parent.transform().setLocalEulerAngles(c.parentEuler);
        SceneObject& bike = world().create("backAnchor", &parent);
        // Negated angles undo the parent's turn only while it is about a single axis, as in these
        // rows. A parent turned about several axes would need the inverse rotation instead.
        bike.transform().setLocalEulerAngles(-c.parentEuler);  // level in the world
        tweens.start(TweenRequest::rotateWorld(bike, c.target, 1.0f));
        runtime->runFrames(30);
        // Half way, each axis has turned half of its way (the way the sign of a half turn says).
        EXPECT_LT(Quat::angle(bike.transform().rotation(), Quat::fromEuler(c.target * 0.5f)),
                  0.05f);
        runtime->runFrames(30);
        EXPECT_LT(Quat::angle(bike.transform().rotation(), Quat::fromEuler(c.target)), 0.01f);
        world().destroy(parent);
        runtime->frame();
    }
}

TEST_F(TweenTest, AlphaFadeChangesTheAlphaOfEveryColourOnTheObject) {
    SceneObject& logo = make("logo");
    Tint& picture = logo.add<Tint>();
    picture.tint = {0.2f, 0.4f, 0.6f, 0.0f};
    Tint& text = logo.add<Tint>();
    text.tint = {1, 1, 1, 0.5f};
    Recorder& done = logo.add<Recorder>();
    tweens.start(TweenRequest::fadeAlpha(logo, 1.0f, 1.0f).setOnComplete(logo, "First"));
    runtime->runFrames(30);
    // Each colour fades from its own alpha, so half way to 1 the picture is at 0.5 and the text,
    // which began at 0.5, at 0.75. Red, green and blue stay as they were.
    EXPECT_NEAR(picture.tint.a, 0.5f, 1e-4f);
    EXPECT_NEAR(text.tint.a, 0.75f, 1e-4f);
    runtime->runFrames(30);
    EXPECT_EQ(picture.tint, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(text.tint, (Color{1, 1, 1, 1}));
    EXPECT_EQ(done.first.size(), 1u);
}

// Game flow may hang on the callback, so it comes after the full 0.5 s even though there is
// nothing to change.
TEST_F(TweenTest, FadeWithNothingToFadeWarnsAndStillCallsBack) {
    SceneObject& logo = make("logo");
    Recorder& done = logo.add<Recorder>();
    tweens.start(TweenRequest::fadeAlpha(logo, 1.0f, 0.5f).setOnComplete(logo, "First"));
    runtime->runFrames(30);
    EXPECT_TRUE(
        Log::contains("Alpha fade of \"logo\" has no picture, text or renderer colour to fade"));
    EXPECT_EQ(done.first.size(), 1u);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutACallback) {
    SceneObject& box = make("box");
    SceneObject& waiting = make("waiting");
    Recorder& done = receiver();
    tweens.start(
        TweenRequest::moveLocal(box, {10, 0, 0}, 1.0f).setOnComplete(done.object(), "First"));
    tweens.start(TweenRequest::scaleLocal(waiting, {2, 2, 2}, 1.0f)
                     .setDelay(1.0f)
                     .setOnComplete(done.object(), "First"));
    // Frame 30 catches one tween in the middle of its move and the other still in its delay. The
    // frames that follow pass both planned ends, 60 and 120.
    runtime->runFrames(30);
    world().destroy(box);
    world().destroy(waiting);
    runtime->runFrames(120);
    EXPECT_TRUE(done.first.empty());
    EXPECT_EQ(tweens.count(), 0u);
    // A target that goes away is an ordinary end and must not be logged.
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(TweenTest, GoneReceiverGetsNoCallbackAndTheTweenStillEnds) {
    SceneObject& box = make("box");
    Recorder& done = receiver();
    tweens.start(
        TweenRequest::moveLocal(box, {10, 0, 0}, 1.0f).setOnComplete(done.object(), "First"));
    // The receiver goes before the first frame; the move must still reach its target, and the lost
    // callback passes silently.
    world().destroy(done.object());
    runtime->runFrames(60);
    expectExactly(box.transform().localPosition(), {10, 0, 0});
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(TweenTest, BadRequestsAreLoggedAndRunSafely) {
    SceneObject& box = make("box");
    TweenRequest unknown = TweenRequest::moveLocal(box, {10, 0, 0}, 1.0f).setEase("wobble");
    Tweens::run(unknown);
    EXPECT_TRUE(Log::contains("Unknown ease \"wobble\" on the tween of \"box\": using linear"));
    runtime->runFrames(15);
    // A quarter of the way on a linear curve, which shows that the fallback really drives the
    // tween.
    EXPECT_NEAR(box.transform().localPosition().x, 2.5f, 1e-4f);

    SceneObject& other = make("other");
    // A negative time counts as none: the target value is in place after the next frame.
    Tweens::run(TweenRequest::scaleLocal(other, {2, 2, 2}, -1.0f));
    EXPECT_TRUE(Log::contains("Tween of \"other\" has a negative time -1: it ends at once"));
    // A default request has no target, so it is logged and dropped before anything reads the
    // object.
    Tweens::run(TweenRequest());
    EXPECT_TRUE(Log::contains("Tween request has no target object: it is dropped"));
    runtime->runFrames(1);
    expectExactly(other.transform().localScale(), {2, 2, 2});
}

}  // namespace
}  // namespace quorvik::test
