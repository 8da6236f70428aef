/*
 * Runs the secondary network's interstitial through the SecondaryAdapter steps for loading,
 * showing and clean-up, each of which is handed this component. The class supplies what is
 * particular to this ad: its kind, placement, texts, the pointer that holds it and the step after
 * a failed load. That last step leads to the primary network through SceneAds.
 */
#include "shared/services/InterstitialAdScene.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneManager.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/SceneAds.h"

namespace quorvik {

void InterstitialAdScene::describe(ClassInfo& c) {
    c.staticField("instance", &InterstitialAdScene::instance)
        .field("interstitialAd", &InterstitialAdScene::interstitialAd)
        .field("isLoaded", &InterstitialAdScene::isLoaded)
        .field("didClose", &InterstitialAdScene::didClose)
        .field("statusLabel", &InterstitialAdScene::statusLabel)
        .op("LoadInterstitial", &InterstitialAdScene::LoadInterstitial)
        .op("ShowInterstitial", &InterstitialAdScene::ShowInterstitial)
        .op("NextScene", &InterstitialAdScene::NextScene);
}

// Built on the first call and returned by reference, so it stays valid for the rest of the run.
// The validated and notValidated texts, which RewardedVideoAdScene sets, are not given here and
// keep their defaults.
const SecondaryAdLines& InterstitialAdScene::lines() {
    static const SecondaryAdLines kLines{
        .name = "InterstitialAdScene",
        .loading = "Loading interstitial ad...",
        .loaded = "Interstitial ad loaded.",
        .failedPrefix = "Interstitial ad failed to load with error: ",
        .failedLabel = "Interstitial ad failed to load. Check console for details.",
        .impression = "Interstitial ad logged impression.",
        .clicked = "Interstitial ad clicked.",
        .closed = "Interstitial ad did close.",
        .destroyedUnclosed = "Interstitial activity destroyed without being closed first.",
        .destroyed = "InterstitialAdTest was destroyed!",
    };
    return kLines;
}

void InterstitialAdScene::onCreated() {
    // It survives loads once created: a load requested before its first frame keeps it too.
    object().setSurvivesLoads(true);
}

void InterstitialAdScene::onStarted() {
    // The load is requested before the instance is published, so code that finds this component
    // through `instance` meets one whose first request has already been made.
    LoadInterstitial();
    instance = this;
}

void InterstitialAdScene::onDestroyed() {
    SecondaryAdapter<InterstitialAdScene>::destroyed(*this);
}

void InterstitialAdScene::LoadInterstitial() {
    SecondaryAdapter<InterstitialAdScene>::load(*this);
}

void InterstitialAdScene::ShowInterstitial() {
    SecondaryAdapter<InterstitialAdScene>::show(*this);
}

void InterstitialAdScene::NextScene() {
    scenes().load(GameScenes::kDropMenu);
}

void InterstitialAdScene::afterLoadFailed() {
    // The fallback: the primary interstitial of the drop scene's controller, shown at once.
    // The network shows it only when it has loaded.
    if (SceneAds* scene = SceneAds::instance.get()) {
        // Both the controller and its interstitial may be absent; the failed load then ends
        // without a fallback.
        if (scene->interstitial != nullptr) {
            scene->interstitial->show();
        }
    }
}

}  // namespace quorvik
