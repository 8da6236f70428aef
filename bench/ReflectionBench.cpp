#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/AppRuntime.h"
#include "app/demo/DropBot.h"
#include "app/demo/RacerBot.h"
#include "frontend/FrontEnd.h"
#include "frontend/gl/GlApi.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FixedClock.h"
#include "platform/time/Time.h"
#include "shared/effects/ScreenSpaceLocalReflection.h"

namespace quorvik {
namespace {

constexpr int kNightStreet = 41;
constexpr float kRoadLength = 160.0f;
// Where the quality of a run comes from: -1 for post effects off.
int gQuality = -1;

// Drives its object down the road and round again, so that the reflections move.
class DriveAlong : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    float speed = 8.0f;
    void onFrame() override {
        Vec3 p = transform().localPosition();
        p.z += speed * time().frameTime();
        if (p.z > kRoadLength) {
            p.z -= kRoadLength;
        }
        transform().setLocalPosition(p);
    }
};

std::shared_ptr<Material> look(const std::string& name, const Color& colour, float smoothness) {
    auto m = Material::make(name);
    m->setColor(colour);
    m->setSmoothness(smoothness);
    return m;
}

std::shared_ptr<Material> lamp(const std::string& name, const Color& colour) {
    auto m = Material::make(name, "glow");
    m->setColor(colour);
    m->setColor("_GlowColor", colour);
    return m;
}

SceneObject& block(World& w, const std::string& name, const Vec3& at, const Vec3& size,
                   std::shared_ptr<Material> material) {
    SceneObject& o = w.create(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.add<MeshRenderer>("box", std::move(material));
    return o;
}

// A stand-in for the racer's night level: a wet road between pavements and dark houses with
// lit windows, street lamps on both sides and cars with their lights on driving away from a
// camera that looks down the road.
void buildNightStreet(World& w) {
    if (auto* settings = w.runtime().service<RenderSettings>()) {
        settings->ambientColor = Color(0.08f, 0.08f, 0.12f);
        settings->fogEnabled = true;
        settings->fogColor = Color(0.02f, 0.02f, 0.05f);
        settings->fogDensity = 0.012f;
    }
    SceneObject& moon = w.create("Moon");
    moon.transform().setEulerAngles({50.0f, 30.0f, 0.0f});
    auto& light = moon.add<Light>();
    light.color = Color(0.5f, 0.55f, 0.8f);
    light.intensity = 0.6f;

    block(w, "Road", {0.0f, -0.05f, kRoadLength * 0.5f}, {10.0f, 0.1f, kRoadLength},
          look("WetAsphalt", Color(0.05f, 0.05f, 0.06f), 0.85f));
    auto stripe = look("Stripe", Color(0.7f, 0.7f, 0.65f), 0.6f);
    auto pavement = look("Pavement", Color(0.12f, 0.12f, 0.13f), 0.3f);
    auto house = look("House", Color(0.09f, 0.08f, 0.1f), 0.0f);
    auto window = lamp("Window", Color(1.0f, 0.8f, 0.45f));
    auto bulb = lamp("StreetLamp", Color(1.0f, 0.85f, 0.55f));
    auto pole = look("Pole", Color(0.2f, 0.2f, 0.22f), 0.2f);
    for (int i = 0; i < 16; ++i) {
        const float z = 4.0f + static_cast<float>(i) * 10.0f;
        block(w, "Stripe", {0.0f, 0.01f, z}, {0.25f, 0.02f, 4.0f}, stripe);
        for (const float side : {-1.0f, 1.0f}) {
            block(w, "Pavement", {side * 7.0f, 0.1f, z}, {4.0f, 0.2f, 10.0f}, pavement);
            block(w, "House", {side * 13.0f, 5.0f, z}, {8.0f, 10.0f, 8.0f}, house);
            block(w, "Window", {side * 8.95f, 3.0f + static_cast<float>(i % 3), z - 1.5f},
                  {0.1f, 1.2f, 1.0f}, window);
            if (i % 2 == 0) {
                block(w, "Pole", {side * 5.5f, 2.5f, z}, {0.15f, 5.0f, 0.15f}, pole);
                block(w, "Lamp", {side * 5.0f, 5.0f, z}, {1.2f, 0.3f, 0.5f}, bulb);
            }
        }
    }
    const Color paints[] = {Color(0.6f, 0.1f, 0.1f), Color(0.15f, 0.25f, 0.6f),
                            Color(0.8f, 0.8f, 0.85f), Color(0.1f, 0.45f, 0.2f)};
    auto tail = lamp("TailLight", Color(1.0f, 0.1f, 0.05f));
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -2.2f : 2.2f;
        const float z = 14.0f + static_cast<float>(i) * 18.0f;
        SceneObject& car =
            block(w, "Car", {x, 0.7f, z}, {1.8f, 1.2f, 4.0f}, look("Paint", paints[i % 4], 0.7f));
        car.add<DriveAlong>().speed = 6.0f + static_cast<float>(i);
        SceneObject& lights =
            block(w, "TailLights", {x, 0.8f, z - 2.05f}, {1.6f, 0.25f, 0.1f}, tail);
        lights.add<DriveAlong>().speed = 6.0f + static_cast<float>(i);
    }

    SceneObject& eye = w.create("Main Camera");
    // Ten units clear of the road's end: the renderer fades out what comes closer.
    eye.transform().setLocalPosition({0.0f, 4.0f, -10.5f});
    eye.transform().setEulerAngles({12.0f, 0.0f, 0.0f});
    auto& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 50.0f;
    camera.farClip = 300.0f;
    camera.backgroundColor = Color(0.01f, 0.01f, 0.03f);
    if (gQuality >= 0) {
        auto& reflection = eye.add<ScreenSpaceLocalReflection>();
        reflection.shader.name = "screen_space_reflection";
        reflection.quality = static_cast<ScreenSpaceLocalReflection::Quality>(gQuality);
        reflection.raytraceMaxLength = 12.0f;
        reflection.raytraceMaxThickness = 0.6f;
    }
}

// The frames per second of each family's run without the effect, to set the others against.
std::map<std::string, double>& ratesOff() {
    static std::map<std::string, double> r;
    return r;
}

void useOffscreenDriver() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::setConsoleEnabled(false);
}

const char* kQualityNames[] = {"High", "Middle", "Low"};

// Whole frames of a scene in a 540 x 960 window, unpaced, each one finished before the next
// begins (as a display's swap would make it): effect off (-1), or at each quality.
template <typename Setup>
void runFrames(benchmark::State& state, const std::string& family, int quality, Setup setup) {
    useOffscreenDriver();
    gQuality = quality;
    FrontEnd frontEnd;
    AppRuntime::Settings settings;
    settings.headless = false;
    auto runtime = AppRuntime::create(std::make_unique<FixedClock>(), 7, settings);
    FrontEnd::Options options;
    options.paced = false;
    options.sound = false;
    options.postEffects = quality >= 0;
    std::string error;
    if (!frontEnd.open(*runtime, options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto step = setup(*runtime);
    const std::string name = quality < 0 ? "off" : kQualityNames[quality];
    for (int i = 0; i < 30; ++i) {
        step();
        runtime->frame();
        // To look at what is measured: QUORVIK_BENCH_SHOTS=folder.
        const char* folder = std::getenv("QUORVIK_BENCH_SHOTS");
        if (folder != nullptr && i == 29) {
            std::string file = family + "-" + name + ".png";
            std::replace(file.begin(), file.end(), ' ', '-');
            frontEnd.saveScreenshot(std::string(folder) + "/" + file, &error);
        }
        frontEnd.present();
    }
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frontEnd.handleEvents();
        step();
        runtime->frame();
        frontEnd.present();
        glFinish();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double fps = seconds > 0.0 ? static_cast<double>(state.iterations()) / seconds : 0.0;
    state.counters["fps"] = fps;
    if (quality < 0) {
        ratesOff()[family] = fps;
    } else if (auto it = ratesOff().find(family); it != ratesOff().end() && it->second > 0.0) {
        state.counters["share_of_off"] = fps / it->second;
    }
    runtime->shutdown();
    state.SetLabel(family + ", effect " + name);
}

// The night street with the effect off, then at High, Middle and Low (in that order).
void BM_NightStreetReflection(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    runFrames(state, "night street", quality, [](Runtime& runtime) {
        runtime.scenes().define(kNightStreet, "NightStreet", buildNightStreet);
        runtime.loadNow(kNightStreet);
        return [] {};
    });
}
BENCHMARK(BM_NightStreetReflection)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// A scene as it ships, loaded after the first scene as the app does, while a demo player of
// the given kind plays it.
template <typename Bot>
auto playedBy(const char* scene) {
    return [scene](Runtime& runtime) {
        runtime.service<Input>()->setSource(std::make_unique<ScriptedInputSource>());
        runtime.loadNow(0);
        runtime.scenes().load(scene);
        auto bot = std::make_shared<Bot>();
        Runtime* rt = &runtime;
        return [bot, rt] { bot->beforeFrame(*rt); };
    };
}

// The racer's night level as it ships (its camera's effect at Middle), with post effects off
// and on, while the demo rider rides. The scenes set their own qualities; any value here just
// switches the effect on.
void BM_NightLevelReflection(benchmark::State& state) {
    runFrames(state, "night level", state.range(0) != 0 ? 1 : -1,
              playedBy<RacerBot>("NightGameplay"));
}
BENCHMARK(BM_NightLevelReflection)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The drop game's play scene as it ships (the effect at Low on its camera), with post effects
// off and on, while a bot plays.
void BM_GamePlayReflection(benchmark::State& state) {
    runFrames(state, "play scene", state.range(0) != 0 ? 2 : -1, playedBy<DropBot>("GamePlay"));
}
BENCHMARK(BM_GamePlayReflection)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
}  // namespace quorvik
