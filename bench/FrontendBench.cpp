#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/AppRuntime.h"
#include "app/demo/DropBot.h"
#include "frontend/FrontEnd.h"
#include "frontend/Window.h"
#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlFrameFence.h"
#include "frontend/gl/SceneDrawer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace quorvik {
namespace {

// Draws without a display, with the software renderer, unless told otherwise.
void useOffscreenDriver() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::setConsoleEnabled(false);
}

// CPU time of the whole process, the software renderer's threads included: unlike the wall
// clock it hardly moves when other work shares the machine.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Counts the fragments the GL shades, where it can tell (a software renderer's cost goes
// with them, and unlike a time the count does not move with the machine's load).
class FragmentCount {
  public:
    FragmentCount() {
        // Desktop GL only: ES (the web's dialect) has no pipeline statistics.
        if (epoxy_is_desktop_gl() && (epoxy_gl_version() >= 46 ||
                                      epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query"))) {
            glGenQueries(1, &query_);
            glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, query_);
        }
    }
    FragmentCount(const FragmentCount&) = delete;
    FragmentCount& operator=(const FragmentCount&) = delete;
    ~FragmentCount() { glDeleteQueries(1, &query_); }

    // Fragments shaded per frame since the start, as a counter (absent where not counted).
    void report(benchmark::State& state) {
        if (query_ == 0 || state.iterations() == 0) {
            return;
        }
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
        GLuint64 fragments = 0;
        glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &fragments);
        state.counters["kfrags"] =
            static_cast<double>(fragments) / 1e3 / static_cast<double>(state.iterations());
    }

  private:
    GLuint query_ = 0;
};

// Frames per second, and the milliseconds of CPU (all threads) that each frame took.
void reportRates(benchmark::State& state, double cpuStart) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    if (frames > 0.0) {
        state.counters["cpu_ms"] = (processCpuSeconds() - cpuStart) * 1e3 / frames;
    }
}

// The drop game's play scene in a window of the given size, unpaced, after `warmUp` frames in
// which a bot plays, so the ball falls, turns and passes rings the way a player's does.
struct PlayWindow {
    FrontEnd frontEnd;
    std::unique_ptr<Runtime> runtime;
    DropBot bot;

    bool open(benchmark::State& state, int width, int height, bool postEffects, int warmUp) {
        useOffscreenDriver();
        AppRuntime::Settings settings;
        settings.headless = false;
        runtime = AppRuntime::create(std::make_unique<FixedClock>(), 7, settings);
        FrontEnd::Options options;
        options.width = width;
        options.height = height;
        options.paced = false;
        options.sound = false;
        options.postEffects = postEffects;
        std::string error;
        if (!frontEnd.open(*runtime, options, &error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        runtime->service<Input>()->setSource(std::make_unique<ScriptedInputSource>());
        runtime->loadNow(0);
        runtime->scenes().load("GamePlay");
        for (int i = 0; i < warmUp; ++i) {
            frame();
        }
        return true;
    }
    // present() keeps at most one frame in flight, as a double-buffered display would.
    void frame() {
        frontEnd.handleEvents();
        bot.beforeFrame(*runtime);
        runtime->frame();
        frontEnd.present();
    }
};

// Whole frames: the runtime's frame (which draws the world and the UI) and the swap.
void playFrames(benchmark::State& state, int width, int height, bool postEffects) {
    PlayWindow play;
    if (!play.open(state, width, height, postEffects, 60)) {
        return;
    }
    const double cpuStart = processCpuSeconds();
    FragmentCount fragments;
    for (auto _ : state) {
        play.frame();
    }
    fragments.report(state);
    reportRates(state, cpuStart);
    play.runtime->shutdown();
}

// The play scene as it ships (its camera's post effect on) at the arguments' size (540 x 960,
// the default, and a phone's full 1080 x 1920). Compare with BM_ClearOnlyFrame of the same
// size in the same run; for the two-core view run it under `taskset -c 0,1`.
void BM_GamePlayFrame(benchmark::State& state) {
    playFrames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
}
BENCHMARK(BM_GamePlayFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The same with post effects off: the scene renderer's own cost.
void BM_GamePlayFrameNoEffects(benchmark::State& state) {
    playFrames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
BENCHMARK(BM_GamePlayFrameNoEffects)
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// One frame of play (the 300th, rings passing below the ball) drawn over and over with the
// world standing still: the renderer's cost alone, the same picture on every run, so that two
// builds of the renderer compare without the game moving on differently between them.
void BM_GamePlayStillFrame(benchmark::State& state) {
    PlayWindow play;
    if (!play.open(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   state.range(2) != 0, 300)) {
        return;
    }
    auto* drawer = play.runtime->service<SceneDrawer>();
    const double cpuStart = processCpuSeconds();
    FragmentCount fragments;
    // Every iteration draws the same picture, so the fastest one is the least disturbed by
    // whatever else the machine runs: the figure to compare two builds by.
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawer->render(*play.runtime);
        play.frontEnd.present();
        fastest = std::min(fastest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    fragments.report(state);
    reportRates(state, cpuStart);
    state.counters["fastest_ms"] = fastest;
    play.runtime->shutdown();
}
BENCHMARK(BM_GamePlayStillFrame)
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);

// The floor of the same window: clear and swap only.
void BM_ClearOnlyFrame(benchmark::State& state) {
    useOffscreenDriver();
    Window window;
    std::string error;
    if (!window.open("Quorvik", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    window.setVsync(false);
    const double cpuStart = processCpuSeconds();
    {
        GlFrameFence fence;
        for (auto _ : state) {
            glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            window.swap();
            fence.frameShown();
        }
    }
    reportRates(state, cpuStart);
}
BENCHMARK(BM_ClearOnlyFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

}  // namespace
}  // namespace quorvik
