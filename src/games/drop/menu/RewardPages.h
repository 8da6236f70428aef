#pragma once

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// The daily and hourly reward pages of the drop game's menu, which move element for element
// alike, and the hourly page's buttons that trade a rewarded video for bananas or a life. The
// ad components pay the reward when the video has been watched. The fields are the menu's scene
// references under the menu's own names.
class RewardPages {
  public:
    Handle<SceneObject> tweenDailyRewardBG;
    Handle<SceneObject> tweenLifeD_Reward;
    Handle<SceneObject> tweenBananasD_Reward;
    Handle<SceneObject> tweenDRStats;
    Handle<SceneObject> tweenDRUnlockBtn;
    Handle<SceneObject> tweenDRClaimBtn;
    Handle<SceneObject> tweenDR_ADOne;
    Handle<SceneObject> tweenDR_ADTwo;
    Handle<SceneObject> tweenDR_ADThree;
    Handle<SceneObject> tweenDR_BackBtn;

    Handle<SceneObject> tweenHourlyRewardBG;
    Handle<SceneObject> tweenLifeH_Reward;
    Handle<SceneObject> tweenBananasH_Reward;
    Handle<SceneObject> tweenHRStats;
    Handle<SceneObject> tweenHRUnlockBtn;
    Handle<SceneObject> tweenHRClaimBtn;
    Handle<SceneObject> tweenHR_watchVideoBanana;
    Handle<SceneObject> tweenHR_watchVideoLife;
    Handle<SceneObject> tweenHR_BackBtn;

    // Each names its page ("DailyReward", "HourlyReward") and brings it in.
    void showDaily(SceneObject& menu);
    void hideDaily(SceneObject& menu);
    void showHourly(SceneObject& menu);
    void hideHourly(SceneObject& menu);

    // Notes what the video is watched for ("banana", "Life_1"), then shows one.
    static void watchVideoFor(const char* reward);
    // A rewarded video from the primary network when it has one loaded, else from the video
    // network, which shows one only when it is ready.
    static void loadRewardVideos();
};

}  // namespace quorvik
