#pragma once

namespace quorvik {

// The names by which ads are set up (the --ads option), recorded and reported: a network and
// a kind of ad. The video network's kinds are its placements.
struct AdNames {
    static constexpr const char* kPrimary = "primary";
    static constexpr const char* kSecondary = "secondary";
    static constexpr const char* kVideo = "video";

    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kVideoPlacement = "video";
    static constexpr const char* kRewardedVideoPlacement = "rewardedVideo";
};

}  // namespace quorvik
