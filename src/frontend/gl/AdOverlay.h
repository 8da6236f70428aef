#pragma once

#include "platform/ads/ShowingAd.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class QuadBatch;
class TextureLibrary;
class UiRenderer;

// The sandbox's full-screen test ad as the player sees it: a poster over the whole screen with
// the network and the kind of ad, the seconds left, and the close button that counts them down.
// While it is up it takes every press: a press on the ad is a click on it.
class AdOverlay {
  public:
    void draw(const ShowingAd& ad, const Vec2& size, QuadBatch& quads, TextureLibrary& textures,
              UiRenderer& ui) const;
    // Whether a press at `point` (screen pixels, y up) lands on the ad itself rather than on
    // its close button.
    static bool isOnAd(const Vec2& point, const Vec2& size);

  private:
    static Vec2 closeCentre(const Vec2& size);
    static float closeRadius(const Vec2& size);
};

}  // namespace quorvik
