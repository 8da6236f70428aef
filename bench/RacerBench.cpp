#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "BenchStats.h"
#include "app/AppRuntime.h"
#include "app/demo/DemoDriver.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"
#include "racer/GamePlayController.h"
#include "racer/playerBIKEControl.h"
#include "racer/road/trafficCar.h"

namespace quorvik {
namespace {

constexpr std::uint64_t kSeed = 7;
// Two seconds of riding before frames are timed, so traffic is on the road.
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 3000;

// The headless cost of one whole frame of a racer level (physics, input, every component,
// tweens, visibility) while the demo player rides; it is driven before each frame the way the
// demo driver does it, and only the frame itself is timed. A crash brings the end menu and the
// player's retry, a scene load; those frames are timed too.
void BM_RacerFrame(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    auto runtime =
        AppRuntime::create(std::make_unique<FixedClock>(), kSeed, AppRuntime::Settings{});
    runtime->loadNow(0);
    runtime->scenes().load(static_cast<int>(state.range(0)));
    runtime->runFrames(2);
    std::ostringstream quiet;
    DemoDriver driver(quiet, "racer", false, std::nullopt);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        driver.beforeFrame(*runtime);
        runtime->frame();
        driver.afterFrame(*runtime);
    }
    const std::uint64_t loadsBefore = runtime->scenes().loadCount();
    std::vector<double> micros;
    micros.reserve(kTimedFrames);
    std::size_t vehicles = 0;
    for (auto _ : state) {
        driver.beforeFrame(*runtime);
        const auto start = std::chrono::steady_clock::now();
        runtime->frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
        driver.afterFrame(*runtime);
        vehicles += runtime->world().componentsOfClass<trafficCar>().size();
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p90_us"] = percentile(micros, 0.9);
    state.counters["max_us"] = percentile(micros, 1.0);
    state.counters["loads"] = static_cast<double>(runtime->scenes().loadCount() - loadsBefore);
    state.counters["metres"] = GamePlayController::distanceTravelled;
    state.counters["vehicles"] = static_cast<double>(vehicles) / micros.size();
    state.counters["objects"] = static_cast<double>(runtime->world().objectCount());
}
BENCHMARK(BM_RacerFrame)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
