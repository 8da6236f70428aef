#pragma once

namespace quorvik {

class SceneManager;

// The app's scenes by build index and name, each bound to its builder. A scene whose content
// has not been built yet is an empty placeholder.
class BuildTable {
  public:
    static constexpr int kFirstLoading = 0;
    static constexpr int kRacerMenu = 1;
    static constexpr int kHighway = 2;
    static constexpr int kCity = 3;
    static constexpr int kNight = 4;
    static constexpr int kUrban = 5;
    static constexpr int kDropSplash = 6;
    static constexpr int kMainMenu = 7;
    static constexpr int kGamePlay = 8;
    static constexpr int kHub = 9;
    static constexpr int kNativeAd = 10;

    static void install(SceneManager& scenes);
};

}  // namespace quorvik
