#pragma once

#include <memory>

namespace quorvik {

class SceneLibrary;
class SceneManager;

// The app's scenes, read from the build table file of the scenes folder (scenes/build.yaml,
// or $QUORVIK_SCENES/build.yaml), with the generators their files may call.
class BuildTable {
  public:
    // Every run starts with the scene at build index 0.
    static constexpr int kFirstLoading = 0;

    // False, with the error logged, when the table cannot be read.
    static bool install(SceneManager& scenes);
    // The scenes folder's files with the app's generators.
    static std::shared_ptr<SceneLibrary> library();
};

}  // namespace quorvik
