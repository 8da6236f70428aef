#pragma once

#include <functional>
#include <memory>

#include "platform/ads/PrimaryAdNetwork.h"

namespace quorvik {

class AdNetworks;
class Runtime;

// The requests AppAds and SceneAds both make of the primary network, with the build's ids and
// plain requests.
class PrimaryAdRequests {
  public:
    // The run's ad networks; null, with a warning naming `who`, when the run has none.
    static AdNetworks* networks(Runtime& runtime, const char* who);
    // A new interstitial: the network initialised with the app id, `attach` given the new
    // object before it starts loading.
    static std::shared_ptr<PrimaryInterstitial> interstitial(
        AdNetworks& ads, const std::function<void(PrimaryInterstitial&)>& attach = {});
    // Starts loading the shared rewarded video (ignored while it loads, is loaded or shows).
    static void rewardedVideo(const std::shared_ptr<PrimaryRewardedVideo>& video);
    // A banner for the banner unit, loading; it stays up while it is held.
    static std::shared_ptr<PrimaryBanner> banner(AdNetworks& ads, PrimaryBannerSize size,
                                                 BannerPosition position);
};

}  // namespace quorvik
