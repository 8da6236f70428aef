/*
 * Runs the secondary network's rewarded video through the same SecondaryAdapter steps as
 * InterstitialAdScene, with its own kind, placement and texts. Unlike that class it does not mark
 * its object as surviving loads, and its step after a failed load is empty, so no other ad takes
 * the place of a missing video.
 */
#include "shared/services/RewardedVideoAdScene.h"

#include "shared/scenes/GameScenes.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneManager.h"

namespace quorvik {

void RewardedVideoAdScene::describe(ClassInfo& c) {
    c.staticField("instance", &RewardedVideoAdScene::instance)
        .field("rewardedVideoAd", &RewardedVideoAdScene::rewardedVideoAd)
        .field("isLoaded", &RewardedVideoAdScene::isLoaded)
        .field("didClose", &RewardedVideoAdScene::didClose)
        .field("statusLabel", &RewardedVideoAdScene::statusLabel)
        .op("LoadRewardedVideo", &RewardedVideoAdScene::LoadRewardedVideo)
        .op("ShowRewardedVideo", &RewardedVideoAdScene::ShowRewardedVideo)
        .op("NextScene", &RewardedVideoAdScene::NextScene);
}

// Built once, on the first call. Besides the texts the interstitial has, it sets validated and
// notValidated, for the server's answer about a rewarded view.
const SecondaryAdLines& RewardedVideoAdScene::lines() {
    static const SecondaryAdLines kLines{
        .name = "RewardedVideoAdScene",
        .loading = "Loading rewardedVideo ad...",
        .loaded = "RewardedVideo ad loaded.",
        .failedPrefix = "RewardedVideo ad failed to load with error: ",
        .failedLabel = "RewardedVideo ad failed to load. Check console for details.",
        .impression = "RewardedVideo ad logged impression.",
        .clicked = "RewardedVideo ad clicked.",
        .closed = "Rewarded video ad did close.",
        .destroyedUnclosed = "Rewarded video activity destroyed without being closed first.",
        .destroyed = "RewardedVideoAdTest was destroyed!",
        .validated = "Rewarded video ad validated by server",
        .notValidated = "Rewarded video ad not validated, or no response from server",
    };
    return kLines;
}

// The instance is published before the load request, the reverse of InterstitialAdScene, so
// `instance` already leads here while LoadRewardedVideo runs.
void RewardedVideoAdScene::onStarted() {
    instance = this;
    LoadRewardedVideo();
}

// This also runs on an ordinary scene change, since the component lives only as long as its scene.
void RewardedVideoAdScene::onDestroyed() {
    SecondaryAdapter<RewardedVideoAdScene>::destroyed(*this);
}

void RewardedVideoAdScene::LoadRewardedVideo() {
    SecondaryAdapter<RewardedVideoAdScene>::load(*this);
}

void RewardedVideoAdScene::ShowRewardedVideo() {
    SecondaryAdapter<RewardedVideoAdScene>::show(*this);
}

// Leaving the scene ends this component too, and with it its hold on the video.
void RewardedVideoAdScene::NextScene() {
    scenes().load(GameScenes::kNativeAdScene);
}

}  // namespace quorvik
