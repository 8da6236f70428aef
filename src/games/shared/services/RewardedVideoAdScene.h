#pragma once

#include <memory>

#include "platform/ads/AdFieldTraits.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "shared/services/SecondaryAdapter.h"

namespace quorvik {

class ClassInfo;
class TextLabel;

// The secondary network's rewarded video. It lives with its scene. It pays nothing itself:
// the callers that show it reload their scene.
class RewardedVideoAdScene : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static inline Handle<RewardedVideoAdScene> instance;

    // Replaced on every load request.
    std::shared_ptr<SecondaryAd> rewardedVideoAd;
    bool isLoaded = false;
    bool didClose = false;
    Handle<TextLabel> statusLabel;

    void onStarted() override;
    void onDestroyed() override;

    void LoadRewardedVideo();
    // Shows a loaded video; otherwise only says so on the status label.
    void ShowRewardedVideo();
    // For a scene control: the page "NativeAdScene".
    void NextScene();

    // For the adapter steps.
    static constexpr SecondaryAd::Kind kKind = SecondaryAd::Kind::RewardedVideo;
    static constexpr const char* kPlacementId = BuildSettings::kSecondaryRewardedVideoPlacementId;
    static const SecondaryAdLines& lines();
    std::shared_ptr<SecondaryAd>& ad() { return rewardedVideoAd; }
    void afterLoadFailed() {}
};

}  // namespace quorvik
