#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Rolls the ball's model with the fall speed: a per-frame step, so faster at a higher frame rate.
class RotateBall : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onFrame() override;
};

}  // namespace quorvik
