#pragma once

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// The strip of five banners on the drop game menu's main page, moved one banner at a time by
// its arrows; a press beyond either end changes nothing. The fields are the menu's scene
// references and state under the menu's own names.
class BannerStrip {
  public:
    Handle<SceneObject> bannerAds;
    int bannerNum = 0;  // the banner in view, -2 to 2

    // One banner along: the left arrow adds one to bannerNum, the right arrow takes one off.
    void left();
    void right();

  private:
    void slide();
};

}  // namespace quorvik
