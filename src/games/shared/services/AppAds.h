#pragma once

#include <memory>
#include <vector>

#include "platform/ads/AdFieldTraits.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class AdNetworks;
class ClassInfo;

// The app-wide keeper of the primary ad network: one object in the first scene that survives
// every load. It keeps an interstitial loaded for the interstitial chains, loads the shared
// rewarded video, puts a smart banner at the top of every scene, and reloads the current scene
// after a rewarded video.
class AppAds : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static inline Handle<AppAds> instance;

    // The centre medium rectangle of the hub's exit prompt (empty until requested).
    std::shared_ptr<PrimaryBanner> bannerAd1;
    // A bottom medium rectangle, for scene controls (empty until requested).
    std::shared_ptr<PrimaryBanner> bannerAd2;
    // Replaced by a new object on every request.
    std::shared_ptr<PrimaryInterstitial> interstitial;
    // The network's one rewarded video, the same object SceneAds holds.
    std::shared_ptr<PrimaryRewardedVideo> rewardBasedVideo;

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    void RequestInterstitialAds();
    void RequestRewardVideoAd();
    // A new interstitial request, then the rewarded video taken and requested again.
    void ReloadAd();
    // A smart banner at the top of the screen.
    void showBannerAd();
    // A medium rectangle at the centre, kept in bannerAd1.
    void showBannerAd1();
    // A medium rectangle at the bottom, kept in bannerAd2.
    void showBannerAd2();
    // The rewarded video's events (the sender and the reward say nothing the app uses): both
    // reload the scene loaded now.
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

  private:
    AdNetworks* networks() const;
    void reloadCurrentScene();

    // The top banners: the network keeps a banner up only while someone holds it.
    std::vector<std::shared_ptr<PrimaryBanner>> topBanners_;
    Event<const AdReward&>::Token rewardedToken_ = 0;
    Event<>::Token closedToken_ = 0;
};

}  // namespace quorvik
