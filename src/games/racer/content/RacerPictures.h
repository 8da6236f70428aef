#pragma once

#include "platform/content/Picture.h"

namespace quorvik {

// The racer's pictures (RacerContent names them).
class RacerPictures {
  public:
    // The road across its width (u) with one dash of the lane lines along v.
    static Picture road();
    // A building front of lit and dark windows.
    static Picture windows();
    // A skyline of towers against a clear sky.
    static Picture skyline();
    // The button face pushed in.
    static Picture pressedButton();
    static Picture diamond();
    // A reward choice tile, lives or diamonds, chosen or not.
    static Picture choice(bool diamonds, bool selected);
    static Picture chest();
};

}  // namespace quorvik
