#pragma once

#include "platform/device/CapturedImage.h"

namespace quorvik {

// The app's icon for an installed web page or a launcher: the content catalogue's icon
// picture, one of the pictures the app paints itself, smoothly scaled to a square of any size.
class AppIcon {
  public:
    // An empty image when `size` is not positive.
    static CapturedImage paint(int size);
};

}  // namespace quorvik
