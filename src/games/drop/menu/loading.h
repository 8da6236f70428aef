#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The app's first loading screen: when its clock falls below 6 it runs the loading chain and
// opens the hub.
class loading : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The clock value below which the screen moves on.
    static constexpr float kMoveOnBelow = 6.0f;

    // Seconds left on the screen's clock.
    float timer = 10.0f;

    void onFrame() override;
};

}  // namespace quorvik
