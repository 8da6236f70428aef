/*
 * Builds a headless app on a fixed clock and plays it frame by frame, with the driver acting
 * before and after each one. Construction loads the scene, warmUp plays untimed frames, and time
 * measures frames from wherever play then stands.
 */
#include "DemoFrames.h"

#include <chrono>
#include <optional>
#include <vector>

#include "BenchStats.h"
#include "app/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace quorvik {

DemoFrames::DemoFrames(std::uint64_t seed, const std::string& scene, const std::string& game)
    : driver_(quiet_, game, false, std::nullopt) {
    Log::setConsoleEnabled(false);
    runtime_ = AppRuntime::create(std::make_unique<FixedClock>(), seed, AppRuntime::Settings{});
    runtime_->loadNow(0);
    runtime_->scenes().load(scene);
    runtime_->runFrames(2);
}

// Defined here because destroying the unique_ptr needs Runtime's full type, which the header only
// forward declares.
DemoFrames::~DemoFrames() = default;

void DemoFrames::warmUp(int count) {
    for (int i = 0; i < count; ++i) {
        driver_.beforeFrame(*runtime_);
        runtime_->frame();
        driver_.afterFrame(*runtime_);
    }
}

void DemoFrames::time(benchmark::State& state, const std::function<void()>& beforeEach) {
    const std::uint64_t loadsBefore = runtime_->scenes().loadCount();
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        driver_.beforeFrame(*runtime_);
        if (beforeEach) {
            beforeEach();
        }
        // Started after the bot and callback so neither is counted; SetIterationTime takes seconds
        // and needs UseManualTime at registration.
        const auto start = std::chrono::steady_clock::now();
        runtime_->frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
        driver_.afterFrame(*runtime_);
    }
    // With 3000 samples the sorted indexes read are 1499, 2699 and 2999.
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p90_us"] = percentile(micros, 0.9);
    state.counters["max_us"] = percentile(micros, 1.0);
    state.counters["loads"] = static_cast<double>(runtime_->scenes().loadCount() - loadsBefore);
}

}  // namespace quorvik
