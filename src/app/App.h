#pragma once

#include <filesystem>
#include <memory>

#include "app/AppOptions.h"

namespace quorvik {

class DemoDriver;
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
    void loop();
    void startDemo();

    AppOptions options_;
    std::unique_ptr<Runtime> runtime_;
    int startScene_ = -1;
    std::filesystem::path dataFolder_;
    std::unique_ptr<DemoDriver> demo_;
};

}  // namespace quorvik
