#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdFieldTraits.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "shared/services/RetrySchedule.h"

namespace quorvik {

class AdNetworks;
class ClassInfo;

// The primary network's controller of one drop-game scene (the menu and the play scene): its
// own interstitial with event handlers, the full-screen sequence, and the moments the game acts
// on, the back key and a rewarded video watched to the end. What the game does then is its own
// (the page name's action, the reward by the watch type): the drop game hands both in at start
// through `game`, so that the ad broker includes no game.
class SceneAds : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // What the game does at the moments SceneAds hears of; either may be empty.
    struct GameActions {
        // The back key went down.
        std::function<void()> backKey;
        // A rewarded video was watched to the end, after the line "Rewarded".
        std::function<void()> videoRewarded;
    };
    static inline GameActions game;

    // The latest one, set when it is created.
    static inline Handle<SceneAds> instance;
    // Where the drop menu was entered from: "splashscreen" from the splash, "GamePlay" after
    // the back key in the play scene. Kept across loads.
    static inline std::string currenPage;

    // Separate from AppAds.interstitial.
    std::shared_ptr<PrimaryInterstitial> interstitial;
    // The network's one rewarded video.
    std::shared_ptr<PrimaryRewardedVideo> rewardBasedVideo;

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onDestroyed() override;

    // A new interstitial with the five event handlers below attached.
    void RequestInterstitialAds();
    void RequestRewardVideoAd();
    void ReloadAd();
    // A smart banner at the top (for scene controls).
    void showBannerAd();
    // The full-screen sequence: this scene's interstitial, else a video, else the secondary.
    void FullScreenAds();
    // A rewarded video watched to the end: the game's reward.
    void HandleRewardBasedVideoRewarded();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::string message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    // The back key went down: the game's action for it.
    void dispatchBackKey();
    // Seconds until the failed interstitial is requested again; negative when none is due.
    double secondsToRetry() const;

  private:
    AdNetworks* networks() const;
    void subscribeInterstitial(PrimaryInterstitial& ad);

    // Banners of showBannerAd: the network keeps one up only while someone holds it.
    std::vector<std::shared_ptr<PrimaryBanner>> banners_;
    RetrySchedule retry_;
    std::optional<double> retryAt_;
    Event<const AdReward&>::Token rewardedToken_ = 0;
};

}  // namespace quorvik
