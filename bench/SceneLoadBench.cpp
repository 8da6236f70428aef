#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/AppRuntime.h"
#include "drop/scenes/PlatformSets.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/time/FixedClock.h"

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
    auto l = std::make_shared<SceneLibrary>(SceneLibrary::defaultFolder());
    PlatformSets::define(*l);
    return l;
}

// Before the play scene became a file, its C++ builder built it in about 170 us here
// (BM_GamePlayBuilder, timed the same way); a reload of the file aims at twice that at most, and
// a first load with the parse at under 10 ms.

// Reading and parsing GamePlay.yaml, without building it.
void BM_GamePlayFileParse(benchmark::State& state) {
    auto l = library();
    SceneFileError error;
    for (auto _ : state) {
        l->forget();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(l->parse(l->scenePath("GamePlay.yaml"), error));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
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

}  // namespace
}  // namespace quorvik
