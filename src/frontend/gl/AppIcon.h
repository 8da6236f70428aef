#pragma once

#include "platform/device/CapturedImage.h"

namespace quorvik {

// The app's icon for an installed web page or a launcher: the drop game's logo, one of the
// pictures the app paints itself, smoothly scaled to a square of any size.
class AppIcon {
  public:
    static constexpr const char* kPicture = "logo_drop";

    // An empty image when `size` is not positive.
    static CapturedImage paint(int size);
};

}  // namespace quorvik
