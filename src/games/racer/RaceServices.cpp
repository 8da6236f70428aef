/*
 * Passes the race's ad and store requests on to the services that carry them out, and keeps no
 * state of its own. The ad keeper, the adapters and the video network are looked up afresh on
 * every call; where one is missing, a question answers false and an action does nothing, so
 * callers need no null checks. The show calls do not test whether a video is loaded, so the
 * matching loaded or ready question has to be asked first.
 */
#include "racer/RaceServices.h"

#include <string>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/PrimaryRewardedVideo.h"
#include "platform/ads/ShowResult.h"
#include "platform/ads/VideoAdNetwork.h"
#include "platform/ads/VideoShowOptions.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/AdChains.h"
#include "shared/services/AppAds.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/InterstitialAdScene.h"
#include "shared/services/RewardedVideoAdScene.h"
#include "shared/services/StorePages.h"

namespace quorvik {

namespace {

// The pointer is borrowed from the AdNetworks service, so use it within the call and do not store
// it.
VideoAdNetwork* videoNetwork(Runtime& runtime) {
    AdNetworks* ads = runtime.service<AdNetworks>();
    return ads != nullptr ? &ads->video() : nullptr;
}

// Null covers two cases, no keeper at all or a keeper that holds no video, so the callers need
// just one test.
PrimaryRewardedVideo* primaryVideo() {
    AppAds* keeper = AppAds::instance.get();
    return keeper != nullptr ? keeper->rewardBasedVideo.get() : nullptr;
}

}  // namespace

void RaceServices::chainB(Runtime& runtime) {
    AdChains::chainB(runtime);
}

void RaceServices::loadInterstitial() {
    if (InterstitialAdScene* adapter = InterstitialAdScene::instance.get()) {
        adapter->LoadInterstitial();
    }
}

bool RaceServices::primaryVideoLoaded() {
    const PrimaryRewardedVideo* video = primaryVideo();
    return video != nullptr && video->isLoaded();
}

void RaceServices::showPrimaryVideo() {
    if (PrimaryRewardedVideo* video = primaryVideo()) {
        video->show();
    }
}

void RaceServices::requestRewardVideoAd() {
    if (AppAds* keeper = AppAds::instance.get()) {
        keeper->RequestRewardVideoAd();
    }
}

bool RaceServices::secondaryVideoLoaded() {
    const RewardedVideoAdScene* adapter = RewardedVideoAdScene::instance.get();
    return adapter != nullptr && adapter->isLoaded;
}

void RaceServices::showSecondaryVideo() {
    if (RewardedVideoAdScene* adapter = RewardedVideoAdScene::instance.get()) {
        adapter->ShowRewardedVideo();
    }
}

void RaceServices::loadSecondaryVideo() {
    if (RewardedVideoAdScene* adapter = RewardedVideoAdScene::instance.get()) {
        adapter->LoadRewardedVideo();
    }
}

bool RaceServices::videoNetworkReady(Runtime& runtime, std::string_view placement) {
    VideoAdNetwork* network = videoNetwork(runtime);
    return network != nullptr && network->isReady(placement);
}

void RaceServices::showVideo(Runtime& runtime, std::string_view placement,
                             std::function<void(ShowResult)> onResult) {
    // Without a network, onResult is dropped uncalled. A caller must not count on it to move the
    // race on unless videoNetworkReady has answered true.
    if (VideoAdNetwork* network = videoNetwork(runtime)) {
        VideoShowOptions options;
        options.resultCallback = std::move(onResult);
        network->show(placement, std::move(options));
    }
}

void RaceServices::openStorePage(Runtime& runtime) {
    StorePages::open(runtime, BuildSettings::kAppStorePage);
}

}  // namespace quorvik
