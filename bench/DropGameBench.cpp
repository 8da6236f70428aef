#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "BenchStats.h"
#include "app/AppRuntime.h"
#include "app/demo/DemoDriver.h"
#include "drop/run/GameManager.h"
#include "drop/run/PlayerController.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace quorvik {
namespace {

constexpr std::uint64_t kSeed = 7;
// The tap and the first second of the fall, before frames are timed.
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 3000;

// The headless cost of one whole frame of the play scene (physics, input, every component,
// tweens, visibility) while the demo player falls: it is driven before each frame the way the
// demo driver does it, and only the frame itself is timed. A death brings the player's
// "play again" tap and a scene load; those frames are timed too.
void BM_DropGameFrame(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    auto runtime =
        AppRuntime::create(std::make_unique<FixedClock>(), kSeed, AppRuntime::Settings{});
    runtime->loadNow(0);
    runtime->scenes().load("GamePlay");
    runtime->runFrames(2);
    std::ostringstream quiet;
    DemoDriver driver(quiet, "drop", false, std::nullopt);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        driver.beforeFrame(*runtime);
        runtime->frame();
        driver.afterFrame(*runtime);
    }
    const std::uint64_t loadsBefore = runtime->scenes().loadCount();
    std::vector<double> micros;
    micros.reserve(kTimedFrames);
    int falling = 0;
    for (auto _ : state) {
        driver.beforeFrame(*runtime);
        const PlayerController* ball = PlayerController::agent.get();
        falling += ball != nullptr && ball->playerFall ? 1 : 0;
        const auto start = std::chrono::steady_clock::now();
        runtime->frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
        driver.afterFrame(*runtime);
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p90_us"] = percentile(micros, 0.9);
    state.counters["max_us"] = percentile(micros, 1.0);
    state.counters["falling_share"] = static_cast<double>(falling) / micros.size();
    state.counters["loads"] = static_cast<double>(runtime->scenes().loadCount() - loadsBefore);
    const GameManager* manager = GameManager::instance.get();
    state.counters["score"] = manager != nullptr ? manager->score : 0;
}
BENCHMARK(BM_DropGameFrame)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
