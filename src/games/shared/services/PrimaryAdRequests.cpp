/*
 * Creates and loads primary-network ads for callers that pass in the network. Callers ask
 * networks() first and skip the request on null, because interstitial and banner take a reference.
 * Nothing is stored here, so the caller must hold the returned pointer.
 */
#include "shared/services/PrimaryAdRequests.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

AdNetworks* PrimaryAdRequests::networks(Runtime& runtime, const char* who) {
    AdNetworks* ads = runtime.service<AdNetworks>();
    if (ads == nullptr) {
        Log::warningf("{}: this run has no ad networks; no ad is requested", who);
    }
    return ads;
}

std::shared_ptr<PrimaryInterstitial> PrimaryAdRequests::interstitial(
    AdNetworks& ads, const std::function<void(PrimaryInterstitial&)>& attach) {
    auto ad = ads.primary().createInterstitial(BuildSettings::kPrimaryInterstitialUnitId);
    const AdRequest request = AdRequest::plain();
    // Runs on every interstitial request, also when the caller has initialised the network
    // already, as AppAds::onStarted does.
    ads.primary().initialize(BuildSettings::kPrimaryAppId);
    // The default `attach` is empty, and calling an empty std::function throws. Handlers attached
    // here are in place before load() can report anything.
    if (attach) {
        attach(*ad);
    }
    ad->load(request);
    return ad;
}

void PrimaryAdRequests::rewardedVideo(const std::shared_ptr<PrimaryRewardedVideo>& video) {
    // The caller's pointer is null when it never obtained a video, for example in a run without ad
    // networks.
    if (video != nullptr) {
        video->load(AdRequest::plain(), BuildSettings::kPrimaryRewardedVideoUnitId);
    }
}

std::shared_ptr<PrimaryBanner> PrimaryAdRequests::banner(AdNetworks& ads, PrimaryBannerSize size,
                                                         BannerPosition position) {
    auto banner = ads.primary().createBanner(BuildSettings::kPrimaryBannerUnitId, size, position);
    banner->load(AdRequest::plain());
    return banner;
}

}  // namespace quorvik
