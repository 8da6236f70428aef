/*
 * Hands out the primary network's ads: the rewarded video is made once with the network, while
 * interstitials and banners are new objects on each call.
 */
#include "platform/ads/PrimaryAdNetwork.h"

#include "platform/core/Log.h"

namespace quorvik {

PrimaryAdNetwork::PrimaryAdNetwork(AdBackend& backend)
    : backend_(backend), rewardedVideo_(PrimaryRewardedVideo::create(backend)) {}

void PrimaryAdNetwork::initialize(const std::string& appId) {
    // An empty id leaves an earlier one in place, so isInitialized() never goes back to false.
    if (appId.empty()) {
        Log::warning("Primary ad network: initialise needs an app id; ignored");
        return;
    }
    // Repeated calls with the same id log nothing.
    if (appId_ != appId) {
        Log::debugf("Primary ad network initialised for app \"{}\"", appId);
    }
    appId_ = appId;
}

std::shared_ptr<PrimaryInterstitial> PrimaryAdNetwork::createInterstitial(std::string unitId) {
    return PrimaryInterstitial::create(backend_, std::move(unitId));
}

std::shared_ptr<PrimaryBanner> PrimaryAdNetwork::createBanner(std::string unitId,
                                                              PrimaryBannerSize size,
                                                              BannerPosition position) {
    return PrimaryBanner::create(backend_, std::move(unitId), size, position);
}

}  // namespace quorvik
