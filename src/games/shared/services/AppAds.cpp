/*
 * Keeps the primary network's ads requested across scene loads. onCreated publishes the instance
 * and marks the object as surviving; onStarted then sets up the network, requests an interstitial,
 * takes the rewarded video, subscribes to its events and puts up a top banner. Methods that create
 * an ad look the network up first and change nothing when the run has none. The video's rewarded
 * and closed events both end in a reload of the active scene.
 */
#include "shared/services/AppAds.h"

#include "platform/ads/AdNetworks.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/PrimaryAdRequests.h"

namespace quorvik {

void AppAds::describe(ClassInfo& c) {
    c.staticField("instance", &AppAds::instance)
        .field("bannerAd1", &AppAds::bannerAd1)
        .field("bannerAd2", &AppAds::bannerAd2)
        .field("interstitial", &AppAds::interstitial)
        .field("rewardBasedVideo", &AppAds::rewardBasedVideo)
        .op("RequestInterstitialAds", &AppAds::RequestInterstitialAds)
        .op("RequestRewardVideoAd", &AppAds::RequestRewardVideoAd)
        .op("ReloadAd", &AppAds::ReloadAd)
        .op("showBannerAd", &AppAds::showBannerAd)
        .op("showBannerAd1", &AppAds::showBannerAd1)
        .op("showBannerAd2", &AppAds::showBannerAd2)
        .op("HandleRewardBasedVideoRewarded", &AppAds::HandleRewardBasedVideoRewarded)
        .op("HandleRewardBasedVideoClosed", &AppAds::HandleRewardBasedVideoClosed);
}

// A null result has already been logged under the name AppAds, so callers just skip their work.
AdNetworks* AppAds::networks() const {
    return PrimaryAdRequests::networks(runtime(), "AppAds");
}

void AppAds::onCreated() {
    instance = this;
    // Marked at once rather than at start, so that a load requested before the first frame
    // does not take the keeper with it.
    object().setSurvivesLoads(true);
}

void AppAds::onStarted() {
    AdNetworks* ads = networks();
    if (ads == nullptr) {
        return;
    }
    ads->primary().setPauseAppWhileShowing(true);
    ads->primary().initialize(BuildSettings::kPrimaryAppId);
    RequestInterstitialAds();
    // The video is taken before RequestRewardVideoAd, which ignores a null pointer and would
    // otherwise load nothing.
    rewardBasedVideo = ads->primary().rewardedVideo();
    RequestRewardVideoAd();
    // The video outlives every component: its handlers go through a handle and leave with us.
    const Handle<AppAds> self(this);
    rewardedToken_ = rewardBasedVideo->rewarded.subscribe([self](const AdReward&) {
        if (AppAds* keeper = self.get()) {
            keeper->HandleRewardBasedVideoRewarded();
        }
    });
    closedToken_ = rewardBasedVideo->closed.subscribe([self] {
        if (AppAds* keeper = self.get()) {
            keeper->HandleRewardBasedVideoClosed();
        }
    });
    showBannerAd();
}

void AppAds::onDestroyed() {
    // A null video means onStarted never subscribed, so there are no tokens to give back.
    if (rewardBasedVideo != nullptr) {
        rewardBasedVideo->rewarded.unsubscribe(rewardedToken_);
        rewardBasedVideo->closed.unsubscribe(closedToken_);
    }
}

void AppAds::RequestInterstitialAds() {
    if (AdNetworks* ads = networks()) {
        // No handlers: the chains only ask whether it has loaded.
        interstitial = PrimaryAdRequests::interstitial(*ads);
    }
}

void AppAds::RequestRewardVideoAd() {
    PrimaryAdRequests::rewardedVideo(rewardBasedVideo);
}

void AppAds::ReloadAd() {
    RequestInterstitialAds();
    if (AdNetworks* ads = networks()) {
        // No new subscription is made here: the network hands back the same video, so the handlers
        // from onStarted still apply. Subscribing again would run each handler twice for one event
        // and overwrite the tokens onDestroyed needs.
        rewardBasedVideo = ads->primary().rewardedVideo();
    }
    RequestRewardVideoAd();
}

void AppAds::showBannerAd() {
    if (AdNetworks* ads = networks()) {
        // Each call adds a banner and keeps the earlier ones, so two calls leave two entries in
        // topBanners_. showBannerAd1 and showBannerAd2 hold one banner each and replace it.
        topBanners_.push_back(
            PrimaryAdRequests::banner(*ads, PrimaryBannerSize::SmartBanner, BannerPosition::Top));
    }
}

void AppAds::showBannerAd1() {
    if (AdNetworks* ads = networks()) {
        // The new banner is created and loading before the assignment lets go of the one held
        // until then.
        bannerAd1 = PrimaryAdRequests::banner(*ads, PrimaryBannerSize::MediumRectangle,
                                              BannerPosition::Center);
    }
}

void AppAds::showBannerAd2() {
    if (AdNetworks* ads = networks()) {
        bannerAd2 = PrimaryAdRequests::banner(*ads, PrimaryBannerSize::MediumRectangle,
                                              BannerPosition::Bottom);
    }
}

void AppAds::HandleRewardBasedVideoRewarded() {
    Log::debug("Rewarded");
    reloadCurrentScene();
}

void AppAds::HandleRewardBasedVideoClosed() {
    reloadCurrentScene();
}

void AppAds::reloadCurrentScene() {
    // The index is read when the event arrives, so the scene reloaded is the one active then,
    // which may differ from the one where the video was requested.
    scenes().load(scenes().activeIndex());
}

}  // namespace quorvik
