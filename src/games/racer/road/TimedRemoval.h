#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Removes its object a while after it starts: a coin sparkle or a crash burst that is done.
class TimedRemoval : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    float seconds = 1.0f;

    void onStarted() override;
};

}  // namespace quorvik
