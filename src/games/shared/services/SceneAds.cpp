#include "shared/services/SceneAds.h"

#include "platform/ads/AdNetworks.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/AdChains.h"
#include "shared/services/PrimaryAdRequests.h"

namespace quorvik {

void SceneAds::describe(ClassInfo& c) {
    // Before the run manager: on the back key in the play scene both ask for a scene, and the
    // last request of a frame wins, so the run manager's drop menu is where the key leads (the
    // menu then reads currenPage "GamePlay"), not the hub of this dispatch's Home().
    c.setExecutionOrder(-10);
    c.staticField("instance", &SceneAds::instance)
        .staticField("currenPage", &SceneAds::currenPage)
        .field("interstitial", &SceneAds::interstitial)
        .field("rewardBasedVideo", &SceneAds::rewardBasedVideo)
        .op("RequestInterstitialAds", &SceneAds::RequestInterstitialAds)
        .op("RequestRewardVideoAd", &SceneAds::RequestRewardVideoAd)
        .op("ReloadAd", &SceneAds::ReloadAd)
        .op("showBannerAd", &SceneAds::showBannerAd)
        .op("FullScreenAds", &SceneAds::FullScreenAds)
        .op("HandleRewardBasedVideoRewarded", &SceneAds::HandleRewardBasedVideoRewarded)
        .op("HandleOnAdLoaded", &SceneAds::HandleOnAdLoaded)
        .op("HandleOnAdFailedToLoad", &SceneAds::HandleOnAdFailedToLoad)
        .op("HandleOnAdOpened", &SceneAds::HandleOnAdOpened)
        .op("HandleOnAdClosed", &SceneAds::HandleOnAdClosed)
        .op("HandleOnAdLeavingApplication", &SceneAds::HandleOnAdLeavingApplication);
}

AdNetworks* SceneAds::networks() const {
    return PrimaryAdRequests::networks(runtime(), "SceneAds");
}

void SceneAds::onCreated() {
    instance = this;
}

void SceneAds::onStarted() {
    RequestInterstitialAds();
    AdNetworks* ads = networks();
    if (ads == nullptr) {
        return;
    }
    rewardBasedVideo = ads->primary().rewardedVideo();
    RequestRewardVideoAd();
    // The shared video outlives this scene. The handler goes through a handle and is removed
    // with this component, so a finished video pays once, through the scene loaded now, and
    // never reaches a controller of an earlier load.
    const Handle<SceneAds> self(this);
    rewardedToken_ = rewardBasedVideo->rewarded.subscribe([self](const AdReward&) {
        if (SceneAds* ads = self.get()) {
            ads->HandleRewardBasedVideoRewarded();
        }
    });
}

void SceneAds::onDestroyed() {
    if (rewardBasedVideo != nullptr) {
        rewardBasedVideo->rewarded.unsubscribe(rewardedToken_);
    }
}

void SceneAds::onFrame() {
    if (retryAt_ && time().unscaledSinceStart() >= *retryAt_) {
        ReloadAd();
    }
    const Input* input = runtime().service<Input>();
    if (input != nullptr && input->keyDown("back")) {
        dispatchBackKey();
    }
}

void SceneAds::RequestInterstitialAds() {
    if (AdNetworks* ads = networks()) {
        interstitial = PrimaryAdRequests::interstitial(
            *ads, [this](PrimaryInterstitial& ad) { subscribeInterstitial(ad); });
    }
}

void SceneAds::subscribeInterstitial(PrimaryInterstitial& ad) {
    const Handle<SceneAds> self(this);
    const auto relay = [self](void (SceneAds::*handler)()) {
        return [self, handler] {
            if (SceneAds* ads = self.get()) {
                (ads->*handler)();
            }
        };
    };
    ad.loaded.subscribe(relay(&SceneAds::HandleOnAdLoaded));
    ad.failedToLoad.subscribe([self](const std::string& message) {
        if (SceneAds* ads = self.get()) {
            ads->HandleOnAdFailedToLoad(message);
        }
    });
    ad.opening.subscribe(relay(&SceneAds::HandleOnAdOpened));
    ad.closed.subscribe(relay(&SceneAds::HandleOnAdClosed));
    ad.leavingApplication.subscribe(relay(&SceneAds::HandleOnAdLeavingApplication));
}

void SceneAds::RequestRewardVideoAd() {
    PrimaryAdRequests::rewardedVideo(rewardBasedVideo);
}

void SceneAds::ReloadAd() {
    // Any request supersedes a retry that was waiting.
    retryAt_.reset();
    RequestInterstitialAds();
    if (AdNetworks* ads = networks()) {
        rewardBasedVideo = ads->primary().rewardedVideo();
    }
    RequestRewardVideoAd();
}

void SceneAds::showBannerAd() {
    if (AdNetworks* ads = networks()) {
        banners_.push_back(
            PrimaryAdRequests::banner(*ads, PrimaryBannerSize::SmartBanner, BannerPosition::Top));
    }
}

void SceneAds::FullScreenAds() {
    AdChains::fullScreenAds(runtime());
}

void SceneAds::HandleRewardBasedVideoRewarded() {
    Log::debug("Rewarded");
    if (game.videoRewarded) {
        game.videoRewarded();
    }
}

void SceneAds::HandleOnAdLoaded() {
    retry_.reset();
    Log::debug("HandleAdLoaded event received");
}

void SceneAds::HandleOnAdFailedToLoad(std::string message) {
    // A network that keeps failing is asked again after a growing wait, not on every frame.
    retryAt_ = time().unscaledSinceStart() + retry_.nextDelay();
    Log::debug("HandleFailedToReceiveAd event received with message: " + message);
}

void SceneAds::HandleOnAdOpened() {
    Log::debug("HandleAdOpened event received");
}

void SceneAds::HandleOnAdClosed() {
    ReloadAd();
    Log::debug("HandleAdClosed event received");
}

void SceneAds::HandleOnAdLeavingApplication() {
    Log::debug("HandleAdLeavingApplication event received");
}

double SceneAds::secondsToRetry() const {
    return retryAt_ ? *retryAt_ - time().unscaledSinceStart() : -1.0;
}

void SceneAds::dispatchBackKey() {
    if (game.backKey) {
        game.backKey();
    }
}

}  // namespace quorvik
