#pragma once

#include "platform/content/Picture.h"

namespace quorvik {

// The drop game's pictures (DropContent names them). Pictures meant to be tinted are drawn in
// white and greys.
class DropPictures {
  public:
    // The app's own full-screen promotional pictures.
    static constexpr int kHouseAds = 12;

    // The tube's diagonal stripes (repeats both ways).
    static Picture stripes();
    // The face of a ring segment.
    static Picture segment();
    static Picture banana();
    // The lives heart at no lives left.
    static Picture emptyHeart();
    // A circular arrow: the restart control.
    static Picture restartIcon();
    // A round button face.
    static Picture disc();
    // An on/off switch.
    static Picture toggle(bool on);
    // Promotional picture `index`, numbered index + 1 in its top-left corner.
    static Picture houseAd(int index);
    // A thick circle, for progress rings drawn with a radial fill.
    static Picture ring();
};

}  // namespace quorvik
