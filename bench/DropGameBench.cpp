#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "app/AppRuntime.h"
#include "app/demo/DemoDriver.h"
#include "drop/run/GameManager.h"
#include "drop/run/PlayerController.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Visibility.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/time/FixedClock.h"

namespace quorvik {
namespace {

constexpr std::uint64_t kSeed = 7;
// The tap and the first second of the fall, before frames are timed.
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 3000;

// The app's scenes with the play scene's stack of `sets` platform sets instead of the
// designer's ten: a copy of the scenes folder with the generator's count changed, used while
// this lives (the runtime reads its scenes when it is made).
class ScenesWithSets {
  public:
    explicit ScenesWithSets(int sets) {
        if (sets == kDesignerSets) {
            return;
        }
        const std::filesystem::path from = SceneLibrary::defaultFolder();
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvik-bench-scenes-" + std::to_string(sets));
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(from, folder_, std::filesystem::copy_options::recursive);
        const std::filesystem::path play = folder_ / "GamePlay.yaml";
        std::ifstream in(play);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string designer = "sets: " + std::to_string(kDesignerSets) + "\n";
        if (const auto at = text.find(designer); at != std::string::npos) {
            text.replace(at, designer.size(), "sets: " + std::to_string(sets) + "\n");
        }
        std::ofstream(play) << text;
        ::setenv("QUORVIK_SCENES", folder_.c_str(), 1);
    }
    ~ScenesWithSets() {
        if (!folder_.empty()) {
            ::unsetenv("QUORVIK_SCENES");
            std::filesystem::remove_all(folder_);
        }
    }
    ScenesWithSets(const ScenesWithSets&) = delete;
    ScenesWithSets& operator=(const ScenesWithSets&) = delete;

  private:
    static constexpr int kDesignerSets = 10;
    std::filesystem::path folder_;
};

// The headless cost of one whole frame of the play scene (physics, input, every component,
// tweens, visibility) while the demo player falls: it is driven before each frame the way the
// demo driver does it, and only the frame itself is timed. A death brings the player's
// "play again" tap and a scene load; those frames are timed too.
//
// The argument is the number of platform sets (the designer's 10, or more to see how the frame
// grows with the scene). References in the same frames: the physics simulation's own time
// (frame_per_physics), the library's own step call within it (physics_per_library: what our
// layer adds to it) and the visibility pass's share of the frame.
void BM_DropGameFrame(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    const auto sets = static_cast<int>(state.range(0));
    const ScenesWithSets scenes(sets);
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
    const PhysicsWorld& physics = *runtime->service<PhysicsWorld>();
    const Visibility& visibility = *runtime->service<Visibility>();
    const double visibilityBefore = visibility.passTime().seconds();
    std::vector<double> micros;
    micros.reserve(kTimedFrames);
    // Frames that carry out a scene load are left out of the shares: they build a scene.
    double total = 0.0;
    double physicsSeconds = 0.0;
    double librarySeconds = 0.0;
    int falling = 0;
    for (auto _ : state) {
        driver.beforeFrame(*runtime);
        const PlayerController* ball = PlayerController::agent().get();
        falling += ball != nullptr && ball->playerFall ? 1 : 0;
        const std::uint64_t loads = runtime->scenes().loadCount();
        const double physicsAtStart = physics.simulationTime().seconds();
        const double libraryAtStart = physics.libraryTime().seconds();
        const auto start = std::chrono::steady_clock::now();
        runtime->frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
        if (runtime->scenes().loadCount() == loads) {
            total += took.count();
            physicsSeconds += physics.simulationTime().seconds() - physicsAtStart;
            librarySeconds += physics.libraryTime().seconds() - libraryAtStart;
        }
        driver.afterFrame(*runtime);
    }
    const double visibilitySeconds = visibility.passTime().seconds() - visibilityBefore;
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p90_us"] = percentile(micros, 0.9);
    state.counters["max_us"] = percentile(micros, 1.0);
    state.counters["frame_per_physics"] = physicsSeconds > 0.0 ? total / physicsSeconds : 0.0;
    state.counters["physics_per_library"] =
        librarySeconds > 0.0 ? physicsSeconds / librarySeconds : 0.0;
    state.counters["visibility_share"] = total > 0.0 ? visibilitySeconds / total : 0.0;
    state.counters["falling_share"] = static_cast<double>(falling) / micros.size();
    state.counters["loads"] = static_cast<double>(runtime->scenes().loadCount() - loadsBefore);
    const GameManager* manager = GameManager::instance().get();
    state.counters["score"] = manager != nullptr ? manager->score : 0;
}
BENCHMARK(BM_DropGameFrame)
    ->Arg(10)
    ->Arg(80)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
