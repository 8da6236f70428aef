#pragma once

#include <string>

#include "platform/ads/ShowResult.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

class ClassInfo;

// The video network's controller: it starts the network and shows the rewarded placement,
// paying the drop game's reward when the video was watched to the end.
class videoads : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static inline Handle<videoads> instance;

    // The scene may override the build's game id.
    std::string androidGameId = BuildSettings::kVideoGameId;

    void onStarted() override;

    // Shows "rewardedVideo" when it is ready; otherwise nothing happens.
    void ShowRewardedAd();
    void HandleShowResult(ShowResult result);
    // The same by the result's name ("Failed", "Skipped", "Finished"), for calls by name.
    void HandleShowResultNamed(std::string result);

  private:
    static void reportResult(ShowResult result);
};

}  // namespace quorvik
