#pragma once

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class PrimaryInterstitial;

// A developer's test component: loads a primary-network interstitial and shows it, writing
// every event it hears into `events`, so that a scripted run can follow an ad from request to
// close. It also runs the interstitial chains and shows the shared rewarded video on request,
// as the screens that use them do.
class AdProbe : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::string unitId = "test-interstitial";
    // The events heard so far, each followed by a semicolon.
    std::string events;

    void Load();
    // Shows the interstitial when it has loaded.
    void Show();
    void ChainA();
    void ChainB();
    void LoadingChain();
    // The primary network's shared rewarded video, when it has loaded.
    void ShowRewardedVideo();
    void onDestroyed() override;

  private:
    void hear(const char* event);

    std::shared_ptr<PrimaryInterstitial> interstitial_;
};

}  // namespace quorvik
