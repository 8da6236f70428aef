#include <benchmark/benchmark.h>

#include "DemoFrames.h"
#include "drop/run/GameManager.h"
#include "drop/run/PlayerController.h"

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
    DemoFrames demo(kSeed, "GamePlay", "drop");
    demo.warmUp(kWarmUpFrames);
    int falling = 0;
    int frames = 0;
    demo.time(state, [&] {
        const PlayerController* ball = PlayerController::agent.get();
        falling += ball != nullptr && ball->playerFall ? 1 : 0;
        ++frames;
    });
    state.counters["falling_share"] = static_cast<double>(falling) / frames;
    const GameManager* manager = GameManager::instance.get();
    state.counters["score"] = manager != nullptr ? manager->score : 0;
}
BENCHMARK(BM_DropGameFrame)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
