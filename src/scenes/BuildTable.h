#pragma once

namespace quorvik {

class SceneManager;

// The app's scenes, read from the build table file of the scenes folder (scenes/build.yaml,
// or $QUORVIK_SCENES/build.yaml), with the generators their files may call.
class BuildTable {
  public:
    // Every run starts with the scene at build index 0.
    static constexpr int kFirstLoading = 0;

    // False, with the error logged, when the table cannot be read.
    static bool install(SceneManager& scenes);
};

}  // namespace quorvik
