#include <benchmark/benchmark.h>

#include <memory>

#include "drop/content/DropMeshes.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameContent.h"

namespace quorvik {
namespace {

std::unique_ptr<Runtime> quietRuntime() {
    Log::setConsoleEnabled(false);
    GameContent::registerAll();
    return std::make_unique<Runtime>(std::make_unique<FixedClock>());
}

// Listens for became-hidden, so that the pass tracks the object it is on.
class HiddenListener : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    void onBecameHidden() override {}
};

// One visibility pass over a tube's worth of ring segments (600), half of them in view, each
// with a component that listens (the pass looks only at such objects).
void BM_VisibilityPass(benchmark::State& state) {
    auto runtime = quietRuntime();
    auto& visibility = runtime->addService<Visibility>();
    World& world = runtime->world();
    world.create("camera").add<Camera>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.create("segment");
        o.transform().setPosition({0, 0, i % 2 == 0 ? 20.0f + i * 0.1f : -20.0f - i * 0.1f});
        o.transform().setEulerAngles({0, i * 30.0f, 0});
        o.add<MeshRenderer>("ring_segment_" + std::to_string(i % DropMeshes::kRingSegmentVariants));
        o.add<HiddenListener>();
    }
    for (auto _ : state) {
        visibility.reportVisibility(*runtime);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_VisibilityPass)->Arg(600);

// Finding the topmost element under a press on a menu page of many buttons.
void BM_UiElementAt(benchmark::State& state) {
    auto runtime = quietRuntime();
    auto& ui = runtime->addService<Ui>();
    World& world = runtime->world();
    SceneObject& canvas = world.create("canvas");
    canvas.add<Canvas>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.create("button", &canvas);
        o.transform().setLocalPosition({(i % 10) * 100.0f - 450.0f, (i / 10) * 100.0f - 900, 0});
        o.add<UiRect>(Vec2{90, 90});
        o.add<Image>();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.elementAt(world, {540, 960}));
    }
}
BENCHMARK(BM_UiElementAt)->Arg(100);

}  // namespace
}  // namespace quorvik
