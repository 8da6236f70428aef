#pragma once

#include <vector>

#include "platform/ads/AdSlotInfo.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class QuadBatch;
class TextureLibrary;
class UiRenderer;

// The sandbox's banners as the player sees them: labelled test banners over the game, where
// the networks put them. Sizes follow the phone's: a smart banner is a full-width strip 150
// pixels high at the top of a 1080 x 1920 screen (low enough to leave the score in view), a
// medium rectangle 900 x 750 at the centre or the bottom, and the secondary network's banner a
// full-width strip 50 pixels high with its top-left corner where the app shows it.
class BannerOverlay {
  public:
    // In the phone's pixels of a 1080 x 1920 screen.
    static constexpr float kSmartBannerHeight = 150.0f;
    static constexpr float kMediumRectangleWidth = 900.0f;
    static constexpr float kMediumRectangleHeight = 750.0f;
    static constexpr float kSecondaryBannerHeight = 50.0f;

    struct Place {
        Vec2 min;  // screen pixels of the game area, y up
        Vec2 max;
    };

    // Where `banner` sits on a game area of `size` pixels.
    static Place placeOf(const AdSlotInfo& banner, const Vec2& size);

    void draw(const std::vector<AdSlotInfo>& banners, const Vec2& size, QuadBatch& quads,
              TextureLibrary& textures, UiRenderer& ui) const;
};

}  // namespace quorvik
