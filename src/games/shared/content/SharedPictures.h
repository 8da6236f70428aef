#pragma once

#include "platform/content/Picture.h"

namespace quorvik {

// Pictures both games show (SharedContent names them), and the drop game's artwork, which the
// drop game's logo and the hub's tile both are.
class SharedPictures {
  public:
    // A soft bright band across the middle (repeats along v).
    static Picture glowGradient();
    static Picture heart();
    // A rating star, filled or as an outline.
    static Picture star(bool filled);
    // A night-blue tube seen from above, glowing rings with gaps shrinking into the distance
    // and the ball falling through the middle; round corners.
    static Picture dropArtwork(int width, int height);
};

}  // namespace quorvik
