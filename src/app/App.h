#pragma once

#include <filesystem>
#include <memory>

#include "app/AppOptions.h"

namespace quorvik {

class DemoDriver;
class FrontEnd;
class Runtime;

// One run of the app: opens the save data, builds the runtime and its scenes, and drives frames
// until the run ends (a frame count, a quit request, or Ctrl+C).
class App {
  public:
    explicit App(AppOptions options);
    ~App();

    // The process exit status.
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
    // False when a requested screenshot could not be written.
    bool loop();

    AppOptions options_;
    // Declared before the runtime so that the window outlives the runtime's services, which
    // hold its GPU resources.
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<Runtime> runtime_;
    int startScene_ = -1;
    std::filesystem::path dataFolder_;
    std::unique_ptr<DemoDriver> demo_;
};

}  // namespace quorvik
