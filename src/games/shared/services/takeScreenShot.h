#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The developer's screenshot key: G asks for a 640 x 1136 window and captures the screen to
// "ScreenShot-<width>X<height>-<n>.png", n counting on across runs in the store's "number".
class takeScreenShot : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1136;

    // The size text of the last file name: read right after the request, so it may still be
    // the size before the switch.
    std::string resolution;

    void onFrame() override;
};

}  // namespace quorvik
