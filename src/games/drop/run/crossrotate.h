#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A decoration that spins about its own z axis, 1 degree a frame.
class crossrotate : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static Handle<crossrotate>& instance();

    void onStarted() override;
    void onFrame() override;
};

}  // namespace quorvik
