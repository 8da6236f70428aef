/*
 * Makes the secondary network's ads on one shared backend. Each call returns a new object that the
 * caller must hold, since the network keeps no reference to it; the full-screen kinds share one
 * class and differ in the Kind passed.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ads/SecondaryAd.h"
#include "platform/ads/SecondaryBanner.h"

namespace quorvik {

class AdBackend;

// The secondary ad network: interstitials, rewarded videos and a small banner, each made for a
// placement id.
class SecondaryAdNetwork {
  public:
    explicit SecondaryAdNetwork(AdBackend& backend) : backend_(backend) {}

    std::shared_ptr<SecondaryAd> createInterstitial(std::string placementId) {
        return SecondaryAd::create(backend_, SecondaryAd::Kind::Interstitial,
                                   std::move(placementId));
    }
    std::shared_ptr<SecondaryAd> createRewardedVideo(std::string placementId) {
        return SecondaryAd::create(backend_, SecondaryAd::Kind::RewardedVideo,
                                   std::move(placementId));
    }
    std::shared_ptr<SecondaryBanner> createBanner(std::string placementId,
                                                  SecondaryBannerSize size) {
        return SecondaryBanner::create(backend_, std::move(placementId), size);
    }

  private:
    // Must outlive the network, which holds only a reference.
    AdBackend& backend_;
};

}  // namespace quorvik
