/*
 * Picks one interstitial source per call and starts the reloads that belong to it. Three chains
 * share showFirstReady(), which reports the source it used so that each chain can choose its own
 * reloads; fullScreenAds() has a separate order and reloads nothing itself. Sources are looked up
 * on every call, and a missing one counts as not ready.
 */
#include "shared/services/AdChains.h"

#include "platform/ads/AdNetworks.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/AppAds.h"
#include "shared/services/InterstitialAdScene.h"
#include "shared/services/SceneAds.h"

namespace quorvik {

namespace {

bool primaryReady(const std::shared_ptr<PrimaryInterstitial>& interstitial) {
    return interstitial != nullptr && interstitial->isLoaded();
}

bool appInterstitialReady() {
    AppAds* keeper = AppAds::instance.get();
    return keeper != nullptr && primaryReady(keeper->interstitial);
}

bool secondaryReady() {
    InterstitialAdScene* adapter = InterstitialAdScene::instance.get();
    return adapter != nullptr && adapter->isLoaded;
}

VideoAdNetwork* video(Runtime& runtime) {
    AdNetworks* ads = runtime.service<AdNetworks>();
    return ads != nullptr ? &ads->video() : nullptr;
}

bool videoReady(Runtime& runtime) {
    VideoAdNetwork* network = video(runtime);
    return network != nullptr && network->isReady();
}

void reloadApp() {
    if (AppAds* keeper = AppAds::instance.get()) {
        keeper->ReloadAd();
    }
}

void loadSecondary() {
    if (InterstitialAdScene* adapter = InterstitialAdScene::instance.get()) {
        adapter->LoadInterstitial();
    }
}

void showSecondary() {
    if (InterstitialAdScene* adapter = InterstitialAdScene::instance.get()) {
        adapter->ShowInterstitial();
    }
}

// The sources a chain found ready; the chain decides what follows a show.
enum class Shown { Nothing, Primary, Secondary, Video };

// The order of the tests is the priority, and the return after each show keeps it to one ad. The
// result names the source whose show was called, not whether an ad appeared.
Shown showFirstReady(Runtime& runtime, bool trySecondary) {
    if (appInterstitialReady()) {
        // appInterstitialReady() has just found both the keeper and its interstitial, so neither
        // is tested again.
        AppAds::instance->interstitial->show();
        return Shown::Primary;
    }
    if (trySecondary && secondaryReady()) {
        showSecondary();
        return Shown::Secondary;
    }
    if (videoReady(runtime)) {
        video(runtime)->show();
        return Shown::Video;
    }
    return Shown::Nothing;
}

}  // namespace

void AdChains::chainA(Runtime& runtime) {
    // Only the primary is reloaded here; a shown secondary or video starts no load.
    if (showFirstReady(runtime, true) == Shown::Primary) {
        reloadApp();
    }
}

void AdChains::chainB(Runtime& runtime) {
    switch (showFirstReady(runtime, true)) {
        case Shown::Primary:
            // After the primary, this chain refills only the secondary and leaves the primary's
            // reload out.
            loadSecondary();
            break;
        case Shown::Secondary:
        case Shown::Video:
            loadSecondary();
            reloadApp();
            break;
        // With nothing shown no load is started, so this chain does not retry an empty source.
        case Shown::Nothing:
            break;
    }
}

void AdChains::loadingChain(Runtime& runtime) {
    // Passing false leaves the secondary out even when it is loaded.
    if (showFirstReady(runtime, false) == Shown::Primary) {
        reloadApp();
    }
}

void AdChains::fullScreenAds(Runtime& runtime) {
    SceneAds* scene = SceneAds::instance.get();
    if (scene != nullptr && primaryReady(scene->interstitial)) {
        scene->interstitial->show();
        return;
    }
    if (videoReady(runtime)) {
        video(runtime)->show();
        return;
    }
    showSecondary();
}

}  // namespace quorvik
