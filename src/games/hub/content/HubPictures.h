#pragma once

#include "platform/content/Picture.h"

namespace quorvik {

// The hub's own pictures (HubContent names them).
class HubPictures {
  public:
    // The racer's tile: a sunset, a road into the distance and a rider; round corners.
    static Picture racerTile();
};

}  // namespace quorvik
