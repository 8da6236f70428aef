#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/time/FixedClock.h"
#include "scenes/BuildTable.h"

namespace quorvik {
namespace {

using Clock = std::chrono::steady_clock;

// Times `build` inside an open build of a runtime with the first scene loaded, as a load does:
// the objects, their components and fields, and the created and enabled steps when the build
// closes. Unloading between iterations is not timed.
void timeBuilds(benchmark::State& state, const std::function<void(World&)>& build,
                const std::function<void()>& beforeEach = {}) {
    Log::setConsoleEnabled(false);
    auto runtime = AppRuntime::create(std::make_unique<FixedClock>(), 7, AppRuntime::Settings{});
    runtime->loadNow(0);
    std::size_t objects = 0;
    for (auto _ : state) {
        if (beforeEach) {
            beforeEach();
        }
        const auto start = Clock::now();
        {
            World::Build open(runtime->world());
            build(runtime->world());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        objects = runtime->world().objectCount();
        runtime->world().unloadScene();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

std::shared_ptr<SceneLibrary> library() {
    return BuildTable::library();
}

// Reading and parsing scene file `file`, without building it.
void timeParses(benchmark::State& state, const char* file) {
    auto l = library();
    SceneFileError error;
    for (auto _ : state) {
        l->forget();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(l->parse(l->scenePath(file), error));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// Before the play scene became a file, its C++ builder built it in about 170 us here
// (BM_GamePlayBuilder, timed the same way); a reload of the file aims at twice that at most, and
// a first load with the parse at under 10 ms.

// Reading and parsing GamePlay.yaml, without building it.
void BM_GamePlayFileParse(benchmark::State& state) {
    timeParses(state, "GamePlay.yaml");
}
BENCHMARK(BM_GamePlayFileParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Building GamePlay.yaml from its parsed text (a reload of an unchanged file).
void BM_GamePlayFileBuild(benchmark::State& state) {
    auto l = library();
    timeBuilds(state, [&](World& w) { l->buildScene(w, "GamePlay.yaml"); });
}
BENCHMARK(BM_GamePlayFileBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Parsing and building, as the first load of the scene does.
void BM_GamePlayFileLoad(benchmark::State& state) {
    auto l = library();
    timeBuilds(
        state, [&](World& w) { l->buildScene(w, "GamePlay.yaml"); }, [&] { l->forget(); });
}
BENCHMARK(BM_GamePlayFileLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The racer's night level, the largest of its four (two road blocks of 40 coins, street
// lights with their pools, buildings along both sides, the race's screen), timed as the play
// scene is, for its load beside the play scene's.
constexpr const char* kRacerLevel = "NightGameplay.yaml";

void BM_RacerLevelFileParse(benchmark::State& state) {
    timeParses(state, kRacerLevel);
}
BENCHMARK(BM_RacerLevelFileParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RacerLevelFileBuild(benchmark::State& state) {
    auto l = library();
    timeBuilds(state, [&](World& w) { l->buildScene(w, kRacerLevel); });
}
BENCHMARK(BM_RacerLevelFileBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RacerLevelFileLoad(benchmark::State& state) {
    auto l = library();
    timeBuilds(
        state, [&](World& w) { l->buildScene(w, kRacerLevel); }, [&] { l->forget(); });
}
BENCHMARK(BM_RacerLevelFileLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame that carries out a reload of the play scene, as every death brings it: the old
// scene goes, the file is built again (from its kept parse), the new objects' first steps and
// the physics' first step with every new collider run. Its reference, timed in turn in the same
// run: the file's pure build into a runtime of its own, as BM_GamePlayFileBuild times it
// (reload_per_build).
void BM_GamePlayReloadFrame(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    auto runtime = AppRuntime::create(std::make_unique<FixedClock>(), 7, AppRuntime::Settings{});
    runtime->loadNow(0);
    runtime->scenes().load("GamePlay");
    runtime->runFrames(2);
    auto reference = AppRuntime::create(std::make_unique<FixedClock>(), 7, AppRuntime::Settings{});
    reference->loadNow(0);
    auto l = library();
    double reloads = 0.0;
    double builds = 0.0;
    for (auto _ : state) {
        runtime->scenes().load("GamePlay");
        const auto start = Clock::now();
        runtime->frame();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        reloads += took;
        const auto buildStart = Clock::now();
        {
            World::Build open(reference->world());
            l->buildScene(reference->world(), "GamePlay.yaml");
        }
        builds += std::chrono::duration<double>(Clock::now() - buildStart).count();
        reference->world().unloadScene();
    }
    state.counters["reload_per_build"] = builds > 0.0 ? reloads / builds : 0.0;
}
BENCHMARK(BM_GamePlayReloadFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
