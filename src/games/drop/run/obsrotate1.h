#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A decoration that spins about its own y axis, 12 degrees a frame.
class obsrotate1 : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onFrame() override;
};

}  // namespace quorvik
