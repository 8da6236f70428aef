#pragma once

#include <memory>

#include "platform/ads/AdFieldTraits.h"
#include "platform/core/Handle.h"
#include "platform/device/Screen.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class TextLabel;

// The secondary network's 50-pixel banner strip, shown near the top-left corner once loaded.
// It survives scene loads; nothing in the code refers to it, it works wherever a scene has one.
class AdViewScene : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Set when it starts.
    static inline Handle<AdViewScene> instance;

    std::shared_ptr<SecondaryBanner> adView;
    // The network's custom position, set when the banner is made.
    SecondaryBannerPosition currentAdViewPosition = SecondaryBannerPosition::Bottom;
    // The screen's orientation when the banner loaded.
    Screen::Orientation currentScreenOrientation = Screen::Orientation::Portrait;
    Handle<TextLabel> statusLabel;

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    // Lets go of any banner held, then makes and loads a new one.
    void LoadBanner();
    // For a scene control: the drop game's splash.
    void NextScene();

  private:
    void label(const std::string& text);
};

}  // namespace quorvik
