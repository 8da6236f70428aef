#pragma once

#include <memory>
#include <string>

#include "platform/ads/PrimaryBanner.h"
#include "platform/ads/PrimaryInterstitial.h"
#include "platform/ads/PrimaryRewardedVideo.h"

namespace quorvik {

class AdBackend;

// The primary ad network: interstitials, the one shared rewarded video, and banners.
class PrimaryAdNetwork {
  public:
    explicit PrimaryAdNetwork(AdBackend& backend);

    // An option of the network on the phone's other platform; kept, with no effect here.
    void setPauseAppWhileShowing(bool pause) { pauseAppWhileShowing_ = pause; }
    bool pauseAppWhileShowing() const { return pauseAppWhileShowing_; }

    // May be called again (the app initialises before each interstitial request).
    void initialize(const std::string& appId);
    bool isInitialized() const { return !appId_.empty(); }
    const std::string& appId() const { return appId_; }

    std::shared_ptr<PrimaryInterstitial> createInterstitial(std::string unitId);
    // The same object on every call.
    std::shared_ptr<PrimaryRewardedVideo> rewardedVideo() const { return rewardedVideo_; }
    std::shared_ptr<PrimaryBanner> createBanner(std::string unitId, PrimaryBannerSize size,
                                                BannerPosition position);

  private:
    AdBackend& backend_;
    std::shared_ptr<PrimaryRewardedVideo> rewardedVideo_;
    std::string appId_;
    bool pauseAppWhileShowing_ = false;
};

}  // namespace quorvik
