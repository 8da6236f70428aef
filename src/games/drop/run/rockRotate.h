#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Turns a rock to a random multiple of 10 degrees once, then removes itself.
class rockRotate : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onStarted() override;
};

}  // namespace quorvik
