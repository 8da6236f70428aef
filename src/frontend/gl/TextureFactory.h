#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/gl/Picture.h"

namespace quorvik {

// Paints the app's named pictures, so no image file is needed. Pictures meant to be tinted
// (icons, buttons, stars, surfaces) are drawn in white and greys.
//
//   "stripes"                  the tube's diagonal stripes (repeats both ways)
//   "glow_gradient"            a soft bright band across the middle (repeats along v)
//   "segment"                  the face of a ring segment
//   "banana", "heart"          HUD icons; "heart_empty" the heart at no lives left
//   "icon_restart"             a circular arrow (the restart control)
//   "button"                   a rounded button face (its corners stay unstretched)
//   "star_filled", "star_empty" rating stars
//   "switch_on", "switch_off"  on/off switches
//   "house_ad_0" .. "house_ad_11"  the app's own full-screen promotional pictures, numbered 1 to
//                              12 in their top-left corners
//   "soft_dot"                 a round soft spot (particles)
class TextureFactory {
  public:
    static constexpr int kHouseAds = 12;

    // Every name above.
    static std::vector<std::string> names();
    // The picture named `name`, or nothing for a name that is not above.
    static std::optional<Picture> paint(std::string_view name);

  private:
    static Picture stripes();
    static Picture glowGradient();
    static Picture segment();
    static Picture banana();
    static Picture heart();
    static Picture emptyHeart();
    static Picture restartIcon();
    static Picture button();
    static Picture disc();
    static Picture star(bool filled);
    static Picture toggle(bool on);
    static Picture houseAd(int index);
    static Picture softDot();
    // The racer's road across its width (u) with one dash of the lane lines along v, a
    // building front of lit and dark windows, and a skyline of towers against a clear sky.
    static Picture road();
    static Picture windows();
    static Picture skyline();
    static Picture dropTile(int width, int height);
    static Picture racerTile();
    static Picture pressedButton();
    static Picture diamond();
    static Picture choice(bool diamonds, bool selected);
    static Picture chest();
    static Picture ring();
};

}  // namespace quorvik
