#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A decoration that moves 1 unit a frame along its own forward axis.
class mov : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onFrame() override;
};

}  // namespace quorvik
