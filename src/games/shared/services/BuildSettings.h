#pragma once

namespace quorvik {

// The values a release build is configured with: the ad networks' ids and the store addresses.
// They are never shown to the player. The ids are the sandbox networks' own; the addresses are
// on the app's store site.
struct BuildSettings {
    // The primary ad network. One banner unit serves every banner.
    static constexpr const char* kPrimaryAppId = "sandbox-primary-app";
    static constexpr const char* kPrimaryInterstitialUnitId = "sandbox-primary-interstitial";
    static constexpr const char* kPrimaryRewardedVideoUnitId = "sandbox-primary-rewarded-video";
    static constexpr const char* kPrimaryBannerUnitId = "sandbox-primary-banner";

    // The secondary ad network's placements.
    static constexpr const char* kSecondaryInterstitialPlacementId =
        "sandbox-secondary-interstitial";
    static constexpr const char* kSecondaryRewardedVideoPlacementId =
        "sandbox-secondary-rewarded-video";
    static constexpr const char* kSecondaryBannerPlacementId = "sandbox-secondary-banner";

    // The video ad network: the game id, and its two placements (fixed names of the network).
    static constexpr const char* kVideoGameId = "sandbox-video-game";
    static constexpr const char* kVideoPlacement = "video";
    static constexpr const char* kRewardedVideoPlacement = "rewardedVideo";

    // Store pages. The app's page is also the hub's share text and the target of the ratings.
    static constexpr const char* kAppStorePage = "https://store.quorvik.app/apps/quorvik";
    static constexpr const char* kDropStorePage = "https://store.quorvik.app/apps/orvanta";
    static constexpr const char* kPublisherPage = "https://store.quorvik.app/publishers/quorvik";
    // The racer menu's "more" item.
    static constexpr const char* kRacerPublisherPage =
        "https://store.quorvik.app/publishers/quorvik?from=racer";
    // The two other games the hub links to.
    static constexpr const char* kPlimsorStorePage = "https://store.quorvik.app/apps/plimsor";
    static constexpr const char* kDrellikStorePage = "https://store.quorvik.app/apps/drellik";
    // The drop menu's three house-ad tiles, in tile order.
    static constexpr const char* kHouseAdStorePages[3] = {
        "https://store.quorvik.app/apps/house-ad-1",
        "https://store.quorvik.app/apps/house-ad-2",
        "https://store.quorvik.app/apps/house-ad-3",
    };
};

}  // namespace quorvik
