#include "drop/services/DropSceneAds.h"

#include "drop/GameData.h"
#include "drop/run/GameManager.h"
#include "drop/services/MenuCalls.h"
#include "drop/services/VideoReward.h"
#include "shared/services/SceneAds.h"

namespace quorvik {

void DropSceneAds::install() {
    SceneAds::game.backKey = &DropSceneAds::dispatchBackKey;
    SceneAds::game.videoRewarded = &DropSceneAds::payVideoReward;
}

void DropSceneAds::payVideoReward() {
    if (!VideoReward::grant(GameData::reward())) {
        return;
    }
    if (GameManager* manager = GameManager::instance().get()) {
        manager->UpdateScores();
    }
}

void DropSceneAds::dispatchBackKey() {
    // Each entry reads the page name afresh: an earlier entry's action may change it (the quit
    // prompt of the main page sets "NotEnoughPopUp", whose entry then runs in the same press).
    const auto on = [](const char* page) { return GameData::currentScene() == page; };
    if (on("Menu")) {
        MenuCalls::call("TweenAreYouSurePage");
    }
    if (on("DailyReward")) {
        MenuCalls::call("OnclickBackFromDailyreward");
    }
    if (on("PlayerSelection")) {
        MenuCalls::call("OnclickBackFromPlayerSelection");
    }
    if (on("HourlyReward")) {
        MenuCalls::call("OnclickBackFromHourlyreward");
    }
    if (on("Option")) {
        MenuCalls::call("OnClickBackFromOptions");
    }
    if (on("NotEnoughPopUp")) {
        MenuCalls::call("TweenAreYouSurePage");
    }
    if (on("GamePlay")) {
        SceneAds::currenPage = "GamePlay";
        if (GameManager* manager = GameManager::instance().get()) {
            manager->Home();
        }
    }
}

}  // namespace quorvik
