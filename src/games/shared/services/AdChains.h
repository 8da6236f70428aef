#pragma once

namespace quorvik {

class Runtime;

// The four interstitial chains: the fixed sequences every screen runs when it shows an
// interstitial. Each tests its sources in order and shows at most one ad; when none is ready
// it shows and reloads nothing. A scene change requested before a chain goes on either way.
//
// The secondary source is ready when an InterstitialAdScene exists and has loaded; the video
// source when the video network is ready for its default placement (shown there, without a
// result callback).
class AdChains {
  public:
    // The primary interstitial of AppAds (then AppAds.ReloadAd()), else the secondary, else a
    // video. The drop game's Home, back key, declined continue, splash; the racer's reward pages.
    static void chainA(Runtime& runtime);
    // As chain A; after any show the secondary is loaded again, and after the secondary or a
    // video the primary as well (AppAds.ReloadAd()). The racer and the hub's launch buttons.
    static void chainB(Runtime& runtime);
    // The primary interstitial of AppAds (then AppAds.ReloadAd()), else a video. The first
    // loading screen.
    static void loadingChain(Runtime& runtime);
    // SceneAds.FullScreenAds(): the interstitial of SceneAds.instance, else a video, else the
    // secondary's ShowInterstitial() without a readiness test (it shows only a loaded ad).
    static void fullScreenAds(Runtime& runtime);
};

}  // namespace quorvik
