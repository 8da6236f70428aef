#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A decoration that spins about its own z axis, 4 degrees a frame.
class obsrotate : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onFrame() override;
};

}  // namespace quorvik
