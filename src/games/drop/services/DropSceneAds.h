#pragma once

namespace quorvik {

// The drop game's side of SceneAds, the ad controller of its menu and play scene: the back key
// dispatched on the name of the page on screen (GameData.currentScene), and the reward of a
// rewarded video watched to the end (by GameData.reward).
class DropSceneAds {
  public:
    // Hands both to SceneAds; once at start.
    static void install();

    static void dispatchBackKey();
    static void payVideoReward();
};

}  // namespace quorvik
