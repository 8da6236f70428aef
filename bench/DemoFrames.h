#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/demo/DemoDriver.h"

namespace quorvik {

class Runtime;

// A headless app runtime with a scene loaded and a demo player in it, for timing whole frames
// (physics, input, every component, tweens, visibility) the way the demo driver runs them.
class DemoFrames {
  public:
    DemoFrames(std::uint64_t seed, const std::string& scene, const std::string& game);
    ~DemoFrames();

    Runtime& runtime() { return *runtime_; }
    // Plays `count` frames untimed.
    void warmUp(int count);
    // Plays one frame per benchmark iteration and times the frame itself; `beforeEach` runs
    // after the bot has chosen its input. Sets median_us, p90_us, max_us and loads.
    void time(benchmark::State& state, const std::function<void()>& beforeEach = {});

  private:
    std::unique_ptr<Runtime> runtime_;
    std::ostringstream quiet_;
    DemoDriver driver_;
};

}  // namespace quorvik
