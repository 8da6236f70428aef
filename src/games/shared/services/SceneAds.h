#pragma once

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
// own interstitial with event handlers, the reward of a finished rewarded video, the full-screen
// sequence, and the drop game's back key, dispatched on the page name.
class SceneAds : public Behaviour {
  public:
    static void describe(ClassInfo& c);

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
    // The reward of a rewarded video watched to the end, by GameData.reward.
    void HandleRewardBasedVideoRewarded();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::string message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    // The back key went down: the action of the page on screen (GameData.currentScene).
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
