#pragma once

#include <memory>

#include "platform/ads/AdFieldTraits.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "shared/services/SecondaryAdapter.h"

namespace quorvik {

class ClassInfo;
class TextLabel;

// The secondary network's interstitial, for the interstitial chains. It survives scene loads
// once created. When a load fails it falls back to the primary interstitial of SceneAds.
class InterstitialAdScene : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Set after its first load request.
    static inline Handle<InterstitialAdScene> instance;

    // Replaced on every load request.
    std::shared_ptr<SecondaryAd> interstitialAd;
    // Loaded and not shown yet; the chains read it before showing.
    bool isLoaded = false;
    // The last interstitial shown was closed by the viewer.
    bool didClose = false;
    Handle<TextLabel> statusLabel;

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    void LoadInterstitial();
    // Shows a loaded interstitial; otherwise only says so on the status label.
    void ShowInterstitial();
    // For a scene control: the drop game's menu.
    void NextScene();

    // For the adapter steps.
    static constexpr SecondaryAd::Kind kKind = SecondaryAd::Kind::Interstitial;
    static constexpr const char* kPlacementId = BuildSettings::kSecondaryInterstitialPlacementId;
    static const SecondaryAdLines& lines();
    std::shared_ptr<SecondaryAd>& ad() { return interstitialAd; }
    void afterLoadFailed();
};

}  // namespace quorvik
