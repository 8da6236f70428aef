#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "platform/time/FramePacer.h"

namespace quorvik {

class DemoDriver;
class RecordingClock;
class SessionRecorder;
class FrontEnd;
class Runtime;

// One run of the app: opens the save data, builds the runtime and its scenes, and drives frames
// until the run ends (a frame count, a quit request, or Ctrl+C).
class App {
  public:
    explicit App(AppOptions options);
    ~App();

    // The process exit status; FrameLoop::kContinues when a browser now drives the frames, in
    // which case the app must live on after the call (until the page goes).
    int run();

  private:
    bool prepareDataFolder();
    bool openSaveData();
    bool chooseStartScene();
    // The drop game's play scene, which a plain start and a demo open.
    static constexpr const char* kPlaySceneName = "GamePlay";
    // Where the racer's demo rides unless told: its first level.
    static constexpr const char* kRacerDemoSceneName = "highWayGameplay";
    int playSceneIndex() const;
    // The build index of the scene named `name`, or the first scene's.
    int sceneIndex(const char* name) const;
    void startDemo();
    bool openWindow();
    // Everything before the first frame: kStarted, or the exit status of a run that cannot
    // start.
    static constexpr int kStarted = -1;
    int start();
    void loadFirstScenes();
    // One frame of the run; false once the run is over (a frame count, a quit request, the
    // window closed, Ctrl+C, a demo's end, a screenshot that could not be written).
    bool frame();
    // After the last frame: ends the demo and the recording, commits the store; the exit status.
    int finish();

    AppOptions options_;
    // Declared before the runtime so that the window outlives the runtime's services, which
    // hold its GPU resources.
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<Runtime> runtime_;
    int startScene_ = -1;
    std::filesystem::path dataFolder_;
    std::unique_ptr<DemoDriver> demo_;
    // With --record: the session's writer and the clock whose times it writes.
    std::unique_ptr<SessionRecorder> recorder_;
    RecordingClock* recordingClock_ = nullptr;
    std::uint64_t seed_ = 0;
    std::uint64_t framesRun_ = 0;
    bool screenshotFailed_ = false;
    // A headless run on the real clock keeps to 60 frames a second.
    FramePacer headlessPacer_{1.0 / 60.0};
};

}  // namespace quorvik
