#include "app/App.h"

#include "app/AppRuntime.h"
#include "app/FrameLoop.h"
#include "app/SaveDataHost.h"
#include "app/demo/DemoDriver.h"
#include "app/record/RecordingClock.h"
#include "app/record/SessionRecorder.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "frontend/FrontEnd.h"
#include "platform/ads/AdKindSettings.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/store/DataFolder.h"
#include "platform/time/FixedClock.h"
#include "platform/time/RealClock.h"
#include "scenes/BuildTable.h"

namespace quorvik {

namespace {

// Set by SIGINT/SIGTERM so that the loop ends cleanly and the store is committed.
volatile std::sig_atomic_t stopRequested = 0;

constexpr double kDefaultDemoSeconds = 60.0;

void onStopSignal(int) {
    stopRequested = 1;
}

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() = default;

int App::run() {
    if (const int status = start(); status != kStarted) {
        return status;
    }
    // In a browser window the browser's animation frame drives the frames and this returns at
    // once; everywhere else the frames run here, one after the other.
    return FrameLoop::run([this] { return frame(); }, [this] { return finish(); },
                          !options_.headless);
}

int App::start() {
    // Nothing in the app's own runs reads the log back; a kept copy would only grow with time.
    Log::setMemoryEnabled(false);
    AppRuntime::Settings settings;
    settings.headless = options_.headless;
    settings.ads =
        options_.headless ? AdSandboxSettings::forHeadless() : AdSandboxSettings::forApp();
    std::string error;
    if (!options_.ads.empty() && !settings.ads.apply(options_.ads, &error)) {
        std::cerr << "quorvik: --ads " << options_.ads << ": " << error << "\n";
        return 2;
    }
    if (!prepareDataFolder()) {
        return 1;
    }
    settings.dataFolder = dataFolder_;
    const std::uint64_t seed = options_.seed.value_or(freshSeed());
    // A run with a frame count is a check or a benchmark: it runs on the fixed step as fast as
    // it can. Otherwise frames follow the real clock.
    std::unique_ptr<Clock> clock;
    if (options_.frames || (options_.headless && !options_.demo.empty())) {
        clock = std::make_unique<FixedClock>();
    } else {
        clock = std::make_unique<RealClock>();
    }
    if (!options_.record.empty()) {
        auto recording = std::make_unique<RecordingClock>(std::move(clock));
        recordingClock_ = recording.get();
        clock = std::move(recording);
        recorder_ = std::make_unique<SessionRecorder>(options_.record);
        if (!recorder_->open(error)) {
            std::cerr << "quorvik: --record: " << error << "\n";
            return 1;
        }
    }
    seed_ = seed;
    runtime_ = AppRuntime::create(std::move(clock), seed, settings);
    if (!chooseStartScene()) {
        return 2;
    }
    if (!openSaveData()) {
        return 1;
    }
    Log::debugf("Random seed {}", seed);
    if (!options_.headless && !openWindow()) {
        return 1;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    if (!options_.demo.empty()) {
        startDemo();
    }
    loadFirstScenes();
    return kStarted;
}

int App::finish() {
    if (demo_) {
        demo_->end(*runtime_);
    }
    bool ok = !screenshotFailed_;
    if (recorder_ && !recorder_->end(*runtime_)) {
        std::cerr << "quorvik: --record: " << options_.record << " was not written completely\n";
        ok = false;
    }
    runtime_->shutdown();
    if (options_.frameStats && frontEnd_) {
        // The run's last line, for benchmarks and scripts to read.
        std::cout << frontEnd_->frameStatsLine() << std::endl;
    }
    return ok ? 0 : 1;
}

bool App::openWindow() {
    FrontEnd::Options window;
    window.width = options_.width;
    window.height = options_.height;
    // A counted run is a check or a benchmark: as fast as it can.
    window.paced = !options_.frames;
    window.windowInput = options_.demo.empty();
    window.postEffects = !options_.noEffects;
    window.renderScale = options_.renderScale.value_or(FrontEnd::kAutomaticScale);
    window.frameStats = options_.frameStats;
    frontEnd_ = std::make_unique<FrontEnd>();
    std::string error;
    if (!frontEnd_->open(*runtime_, window, &error)) {
        std::cerr << "quorvik: cannot open the window: " << error
                  << "\nRun with --headless to run without a display (or set "
                     "SDL_VIDEODRIVER=offscreen to draw without one).\n";
        return false;
    }
    return true;
}

void App::startDemo() {
    // A headless demo runs on the fixed step, as fast as it can, for a minute unless told.
    const bool headless = options_.headless;
    std::optional<double> seconds = options_.seconds;
    if (headless && !seconds) {
        seconds = kDefaultDemoSeconds;
    }
    if (startScene_ < 0) {
        startScene_ = options_.demo == "racer" ? sceneIndex(kRacerDemoSceneName) : playSceneIndex();
    }
    demo_ = std::make_unique<DemoDriver>(std::cout, options_.demo, headless, seconds,
                                         options_.bot == "novice", seed_);
}

bool App::prepareDataFolder() {
    dataFolder_ = DataFolder::resolve(options_.dataDir);
    std::string error;
    if (!DataFolder::prepare(dataFolder_, &error)) {
        std::cerr << "quorvik: cannot use the data folder: " << error << "\n";
        return false;
    }
    return true;
}

bool App::openSaveData() {
    std::string error;
    const bool windowed = !options_.headless;
    if (runtime_->store().open(dataFolder_ / DataFolder::kStoreFileName,
                               SaveDataHost::storeOptions(windowed), &error)) {
        return true;
    }
    if (SaveDataHost::playWithoutSaves(windowed, error)) {
        runtime_->store().openInMemory();
        return true;
    }
    std::cerr << "quorvik: cannot open the save data: " << error << "\n";
    return false;
}

int App::playSceneIndex() const {
    return sceneIndex(kPlaySceneName);
}

int App::sceneIndex(const char* name) const {
    const SceneInfo* scene = runtime_->scenes().find(std::string_view(name));
    return scene != nullptr ? scene->index : BuildTable::kFirstLoading;
}

bool App::chooseStartScene() {
    if (runtime_->scenes().table().empty()) {
        // The build table's own error line says what is wrong with it.
        std::cerr << "quorvik: no scenes: the build table "
                  << SceneLibrary::defaultFolder().string()
                  << "/build.yaml cannot be read (QUORVIK_SCENES names another scenes folder)\n";
        return false;
    }
    if (options_.scene.empty()) {
        // A plain start begins at the first scene, as on the phone, and walks on by itself into
        // the hub; a demo without a scene starts in its game (startDemo).
        return true;
    }
    const SceneManager& scenes = runtime_->scenes();
    const SceneInfo* scene = scenes.find(options_.scene);
    // An index must be written plainly and fit: 4294967304 is no scene, not scene 8.
    int index = -1;
    const char* end = options_.scene.data() + options_.scene.size();
    if (const auto r = std::from_chars(options_.scene.data(), end, index);
        scene == nullptr && r.ec == std::errc() && r.ptr == end && index >= 0) {
        scene = scenes.find(index);
    }
    if (scene == nullptr) {
        std::cerr << "quorvik: no scene \"" << options_.scene << "\"; the scenes are:\n";
        for (const auto& s : scenes.table()) {
            std::cerr << "  " << s.index << "  " << s.name << "\n";
        }
        return false;
    }
    startScene_ = scene->index;
    return true;
}

void App::loadFirstScenes() {
    // The first scene always loads first, so that what survives loads exists as after a normal
    // launch; a chosen start scene is requested in the next frame.
    runtime_->loadNow(BuildTable::kFirstLoading);
    if (startScene_ >= 0 && startScene_ != BuildTable::kFirstLoading) {
        runtime_->scenes().load(startScene_);
    }
    if (recorder_) {
        SessionRecorder::Start start;
        start.seed = seed_;
        start.adShowSeconds = AdKindSettings::kAppShowSeconds;
        start.adsOption = options_.ads;
        start.startScene = startScene_ != BuildTable::kFirstLoading ? startScene_ : -1;
        recorder_->begin(*runtime_, start);
    }
    headlessPacer_.restart();
}

bool App::frame() {
    if (stopRequested || runtime_->quitRequested()) {
        return false;
    }
    if (options_.frames && framesRun_ >= *options_.frames) {
        return false;
    }
    // The window's close button ends the run like a quit: the store is committed.
    if (frontEnd_ && !frontEnd_->handleEvents()) {
        return false;
    }
    if (demo_) {
        demo_->beforeFrame(*runtime_);
    }
    runtime_->frame();
    ++framesRun_;
    if (recorder_) {
        recorder_->afterFrame(*runtime_, recordingClock_->last());
    }
    if (demo_) {
        demo_->afterFrame(*runtime_);
        if (demo_->finished()) {
            return false;
        }
    }
    if (frontEnd_) {
        if (!options_.screenshot.empty() && framesRun_ == *options_.frames) {
            std::string error;
            if (!frontEnd_->saveScreenshot(options_.screenshot, &error)) {
                std::cerr << "quorvik: screenshot not written: " << error << "\n";
                screenshotFailed_ = true;
                return false;
            }
        }
        frontEnd_->present();
    } else if (!options_.frames && !demo_) {
        headlessPacer_.wait();
    }
    return true;
}

}  // namespace quorvik
