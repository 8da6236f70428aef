#include <benchmark/benchmark.h>

#include "DemoFrames.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "racer/GamePlayController.h"
#include "racer/road/trafficCar.h"

namespace quorvik {
namespace {

constexpr std::uint64_t kSeed = 7;
// Two seconds of riding before frames are timed, so traffic is on the road.
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 3000;

// The headless cost of one whole frame of a racer level while the demo player rides (the
// highway and the night city). A crash brings the end menu and the player's retry, a scene
// load; those frames are timed too.
void BM_RacerFrame(benchmark::State& state) {
    DemoFrames demo(kSeed, state.range(0) == 0 ? "highWayGameplay" : "NightGameplay", "racer");
    demo.warmUp(kWarmUpFrames);
    std::size_t vehicles = 0;
    int frames = 0;
    demo.time(state, [&] {
        vehicles += demo.runtime().world().findComponents<trafficCar>(true).size();
        ++frames;
    });
    state.counters["metres"] = GamePlayController::distanceTravelled();
    state.counters["vehicles"] = static_cast<double>(vehicles) / frames;
    state.counters["objects"] = static_cast<double>(demo.runtime().world().objectCount());
}
BENCHMARK(BM_RacerFrame)
    ->ArgName("night")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
