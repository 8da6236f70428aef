#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The app's own house ads of a scene: pictures (by name) and store links, filled by the scene.
// The game-over popup shows topAppsFullScreen[GameData.fullScreenAd_no], which runs 0 to 11.
class OfflineAds : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // At least this many full-screen pictures, one per value of GameData.fullScreenAd_no.
    static constexpr int kFullScreenPictures = 12;

    // Set when it starts.
    static Handle<OfflineAds>& instance();

    std::vector<std::string> topAppsIcons;
    std::vector<std::string> topAppsBanner;
    std::vector<std::string> topAppsFullScreen;
    std::vector<std::string> newAppsIcons;
    std::vector<std::string> newAppsBanner;
    std::vector<std::string> newAppsFullScreen;
    std::vector<std::string> topAppsLink;
    std::vector<std::string> newAppLink;

    void onStarted() override;
};

}  // namespace quorvik
