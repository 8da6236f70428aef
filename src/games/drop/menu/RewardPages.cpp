/*
 * Writes the page and reward names to the shared GameData and leaves the movement to MenuPages,
 * which plays a named set of moves on this object's handles. Watching a video stores the reward
 * first, then tries two ad sources in turn.
 */
#include "drop/menu/RewardPages.h"

#include "drop/GameData.h"
#include "drop/menu/MenuPages.h"
#include "drop/services/videoads.h"
#include "platform/core/Log.h"
#include "shared/services/AppAds.h"

namespace quorvik {

void RewardPages::showDaily(SceneObject& menu) {
    GameData::currentScene() = "DailyReward";
    MenuPages::play(*this, MenuPages::showDaily(), menu);
}

void RewardPages::hideDaily(SceneObject& menu) {
    MenuPages::play(*this, MenuPages::hideDaily(), menu);
}

void RewardPages::showHourly(SceneObject& menu) {
    GameData::currentScene() = "HourlyReward";
    MenuPages::play(*this, MenuPages::showHourly(), menu);
}

void RewardPages::hideHourly(SceneObject& menu) {
    MenuPages::play(*this, MenuPages::hideHourly(), menu);
}

void RewardPages::watchVideoFor(const char* reward) {
    // Must be stored before the video starts, as neither show call below is told what the viewer
    // earns.
    GameData::reward() = reward;
    loadRewardVideos();
}

void RewardPages::loadRewardVideos() {
    AppAds* ads = AppAds::instance.get();
    PrimaryRewardedVideo* video = ads != nullptr ? ads->rewardBasedVideo.get() : nullptr;
    // A missing ad keeper, a missing video and one not yet loaded all fall through to the second
    // network.
    if (video != nullptr && video->isLoaded()) {
        video->show();
        Log::debug("first videoad");
    } else if (videoads* network = videoads::instance.get()) {
        network->ShowRewardedAd();
    }
}

}  // namespace quorvik
