/*
 * Runs the racer menu's counters, reward pages, scene changes and rewarded videos. The diamond and
 * life counts live in RacerData, and the labels are refreshed from it every frame, so code that
 * changes a count need only store it. The buttons' methods are registered by name in describe;
 * they load scenes, slide pages in and out, or start an ad chain. A finished video comes back
 * through a static handler that writes straight to the store.
 */
#include "racer/menu/mainmenu.h"

#include <string>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/PrimaryRewardedVideo.h"
#include "platform/ads/ShowResult.h"
#include "platform/audio/Audio.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "racer/RacerData.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/AdChains.h"
#include "shared/services/AppAds.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/InterstitialAdScene.h"
#include "shared/services/VideoResultLine.h"

namespace quorvik {

namespace {

constexpr float kPageSeconds = 0.2f;
int stored(std::string_view key) {
    return RacerData::getInt(key);
}

// Slides a page to a position local to its parent over 0.2 seconds; an empty handle is ignored, so
// a menu without that page still works.
void movePage(const Handle<SceneObject>& page, const Vec3& to) {
    if (SceneObject* p = page.get()) {
        Tweens::run(TweenRequest::moveLocal(*p, to, kPageSeconds).setEase("easeInSine"));
    }
}

void setCount(const Handle<TextLabel>& label, int value) {
    if (TextLabel* l = label.get()) {
        l->text = std::to_string(value);
    }
}

}  // namespace

void mainmenu::describe(ClassInfo& c) {
    c.field("diamondtext", &mainmenu::diamondtext)
        .field("dailypage", &mainmenu::dailypage)
        .field("hourlypage", &mainmenu::hourlypage)
        .field("exitpage", &mainmenu::exitpage)
        .field("lifestext", &mainmenu::lifestext)
        .op("gamePlay", &mainmenu::gamePlay)
        .op("native", &mainmenu::native)
        .op("Dailyrewards", &mainmenu::Dailyrewards)
        .op("HourlyRewards", &mainmenu::HourlyRewards)
        .op("RewardClose", &mainmenu::RewardClose)
        .op("RewardClose1", &mainmenu::RewardClose1)
        .op("Yes", &mainmenu::Yes)
        .op("No", &mainmenu::No)
        .op("Rewardvedio", &mainmenu::Rewardvedio)
        .op("HandleShowResult", &mainmenu::HandleShowResultNamed);
}

void mainmenu::onStarted() {
    // Lifts any audio pause still in force when the menu starts, for instance one set before this
    // scene was loaded.
    if (Audio* audio = runtime().service<Audio>()) {
        audio->setPaused(false);
    }
    setCount(diamondtext, stored(RacerData::kDaimonds));
    if (InterstitialAdScene* secondary = InterstitialAdScene::instance.get()) {
        secondary->LoadInterstitial();
    }
}

void mainmenu::onFrame() {
    const Input* input = runtime().service<Input>();
    // Held on purpose: the hub is asked for on every frame of the press until it loads.
    if (input != nullptr && input->keyHeld("back")) {
        scenes().load(GameScenes::kHub);
        AdChains::chainB(runtime());
    }
    showCounters();
}

// Reading the store each frame is what makes the diamonds from a video appear without the result
// handler touching a label.
void mainmenu::showCounters() {
    setCount(diamondtext, stored(RacerData::kDaimonds));
    setCount(lifestext, stored(RacerData::kLife));
}

void mainmenu::gamePlay() {
    scenes().load(GameScenes::kHighway);
}

void mainmenu::native() {
    scenes().load(GameScenes::kCity);
}

// The local origin is the page's open position; RewardClose moves it 480 units along x to put it
// away.
void mainmenu::Dailyrewards() {
    movePage(dailypage, Vec3::zero());
}

void mainmenu::HourlyRewards() {
    movePage(hourlypage, Vec3::zero());
}

void mainmenu::RewardClose() {
    AdChains::chainA(runtime());
    movePage(dailypage, {480.0f, 0.0f, 0.0f});
}

void mainmenu::RewardClose1() {
    AdChains::chainA(runtime());
    movePage(hourlypage, {480.0f, 0.0f, 0.0f});
}

// Asks the device to quit; without a device service the exit page just stays open.
void mainmenu::Yes() {
    if (Device* device = runtime().service<Device>()) {
        device->quit();
    }
}

void mainmenu::No() {
    movePage(exitpage, {-500.0f, 0.0f, 0.0f});
    AdChains::chainB(runtime());
}

// Tries the primary network first and returns once its video is shown, so at most one video starts
// per call. The second source is used only when the first is missing or not ready, and if neither
// is ready nothing happens.
void mainmenu::Rewardvedio() {
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads != nullptr && ads->video().isReady(BuildSettings::kRewardedVideoPlacement)) {
        VideoShowOptions options;
        // The result touches no component: the diamonds are paid even if the menu is gone.
        options.resultCallback = &mainmenu::HandleShowResult;
        ads->video().show(BuildSettings::kRewardedVideoPlacement, std::move(options));
        return;
    }
    const AppAds* appAds = AppAds::instance.get();
    if (appAds != nullptr && appAds->rewardBasedVideo != nullptr &&
        appAds->rewardBasedVideo->isLoaded()) {
        // Its own handlers reload the scene; it grants no diamonds.
        appAds->rewardBasedVideo->show();
    }
}

// Static, so it needs no living menu. It pays only when VideoResultLine::log returns true for the
// result: 7 stored diamonds become 9, and saturatingAdd keeps a huge total from overflowing.
void mainmenu::HandleShowResult(ShowResult result) {
    if (!VideoResultLine::log(result)) {
        return;
    }
    RacerData::setInt(RacerData::kDaimonds,
                      saturatingAdd(stored(RacerData::kDaimonds), kDiamondsPerVideo));
}

// The by-name entry registered as "HandleShowResult": it turns the text into a ShowResult and pays
// through the same handler; an unknown text is logged and pays nothing.
void mainmenu::HandleShowResultNamed(std::string result) {
    if (const auto r = showResultNamed(result)) {
        HandleShowResult(*r);
        return;
    }
    Log::errorf("mainmenu: no show result \"{}\" (Failed, Skipped or Finished)", result);
}

}  // namespace quorvik
