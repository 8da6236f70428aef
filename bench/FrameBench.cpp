#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace quorvik {
namespace {

class Counter : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    int frames = 0;
    void onFrame() override { ++frames; }
};

// One whole frame (every step of the loop) with N objects that each carry one trivial
// component; the per-component cost is reported as a counter.
void BM_FrameWithObjects(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    Runtime runtime(std::make_unique<FixedClock>());
    const auto count = static_cast<int>(state.range(0));
    {
        World::Build build(runtime.world());
        for (int i = 0; i < count; ++i) {
            runtime.world().create("o").add<Counter>();
        }
    }
    runtime.frame();
    for (auto _ : state) {
        runtime.frame();
    }
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
