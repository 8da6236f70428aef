/*
 * Times the tween service on 1,000 objects, with no window and a fixed step handed to each
 * advance. One pair of benchmarks measures a frame of tweens that are already running, uniform or
 * mixed; the last measures starting them together with the advance in which they begin. requestFor
 * chooses the tween for an object, and advanceThousand starts them all and steps once before
 * timing.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ColorTarget.h"
#include "platform/time/FixedClock.h"
#include "platform/tween/Tweens.h"

namespace quorvik {
namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;
// Far longer than any run, so that every tween is still going when it is measured.
constexpr float kLongTime = 1.0e6f;

// Gives an object a colour for the fade to work on. The colour is only stored, so setting it costs
// no more than an assignment.
class Tint : public Behaviour, public ColorTarget {
  public:
    static void describe(ClassInfo&) {}
    Color tint;
    Color color() const override { return tint; }
    void setColor(const Color& c) override { tint = c; }
};

// With mixed set, the index picks one of seven kinds in turn. Over 1,000 objects, cases 0 to 5
// come up 143 times each and the default 142 times. Case 4 also changes the object, by adding the
// Tint that its fade uses.
TweenRequest requestFor(SceneObject& o, int i, bool mixed) {
    if (!mixed) {
        return TweenRequest::moveLocal(o, {100, 0, 0}, kLongTime).setEase("easeInOutBack");
    }
    switch (i % 7) {
        case 0:
            return TweenRequest::moveLocal(o, {100, 0, 0}, kLongTime).setEase("easeInBack");
        case 1:
            return TweenRequest::moveWorld(o, {0, 100, 0}, kLongTime).setEase("spring");
        case 2:
            return TweenRequest::scaleLocal(o, {2, 2, 2}, kLongTime).setEase("easeOutSine");
        case 3:
            return TweenRequest::rotateWorld(o, {0, 90, 45}, kLongTime);
        case 4:
            o.add<Tint>();
            return TweenRequest::fadeAlpha(o, 0.0f, kLongTime);
        case 5:
            return TweenRequest::punchScale(o, {1, 1, 0}, kLongTime);
        default:
            return TweenRequest::shakePosition(o, {1, 1, 1}, kLongTime);
    }
}

// 1,000 running tweens on 1,000 objects, advanced by one frame per iteration.
void advanceThousand(benchmark::State& state, bool mixed) {
    Log::setConsoleEnabled(false);
    Runtime runtime(std::make_unique<FixedClock>());
    Tweens& tweens = runtime.addService<Tweens>();
    for (int i = 0; i < kTweens; ++i) {
        SceneObject& o = runtime.world().create("box" + std::to_string(i));
        // The completion callback is part of the request but does not come due: at 60 frames a
        // second, kLongTime is 60 million frames away.
        tweens.start(requestFor(o, i, mixed).setOnComplete(o, "Never"));
    }
    // This step stays outside the loop so that the cost of beginning is not mixed into the cost of
    // a running frame.
    tweens.advance(runtime, kFrame);  // every tween begins
    for (auto _ : state) {
        tweens.advance(runtime, kFrame);
    }
    state.counters["tweens"] = static_cast<double>(tweens.count());
}

void BM_AdvanceThousandLocalMoves(benchmark::State& state) {
    advanceThousand(state, false);
}
BENCHMARK(BM_AdvanceThousandLocalMoves)->Unit(benchmark::kMicrosecond);

void BM_AdvanceThousandMixedTweens(benchmark::State& state) {
    advanceThousand(state, true);
}
BENCHMARK(BM_AdvanceThousandMixedTweens)->Unit(benchmark::kMicrosecond);

// 1,000 requests that all begin in the same frame (a scene's worth of panels coming in).
void BM_BeginThousandTweens(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    Runtime runtime(std::make_unique<FixedClock>());
    Tweens& tweens = runtime.addService<Tweens>();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < kTweens; ++i) {
        // The objects are made once, before timing, and live in the runtime's world, which
        // outlasts these pointers.
        objects.push_back(&runtime.world().create("box" + std::to_string(i)));
    }
    for (auto _ : state) {
        for (SceneObject* o : objects) {
            tweens.start(TweenRequest::moveLocal(*o, {100, 0, 0}, kLongTime));
        }
        tweens.advance(runtime, kFrame);
    }
}
BENCHMARK(BM_BeginThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
