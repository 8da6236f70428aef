#pragma once

#include <functional>
#include <string_view>

namespace quorvik {

class Runtime;
enum class ShowResult;

// What the race asks of the app's ad broker and store links, in one place: the interstitial
// chain, the rewarded-video sources in the order the continue offer tries them, and the store
// page. Each call is skipped quietly where its source does not exist.
class RaceServices {
  public:
    static void chainB(Runtime& runtime);
    static void loadInterstitial();
    // The primary network's rewarded video, kept by the app-wide ad keeper.
    static bool primaryVideoLoaded();
    static void showPrimaryVideo();
    static void requestRewardVideoAd();
    // The secondary network's rewarded video.
    static bool secondaryVideoLoaded();
    static void showSecondaryVideo();
    static void loadSecondaryVideo();
    // The video network.
    static bool videoNetworkReady(Runtime& runtime, std::string_view placement);
    static void showVideo(Runtime& runtime, std::string_view placement,
                          std::function<void(ShowResult)> onResult);
    static void openStorePage(Runtime& runtime);
};

}  // namespace quorvik
