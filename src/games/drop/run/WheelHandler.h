#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A ring of a platform set: the counters its segments use to make sure the ring gets a gap.
class WheelHandler : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Segments of this ring processed since the last reset.
    int checkGap = 0;
    // 1 once a gap has been made in this ring since the last reset.
    int notFountGap = 0;
};

}  // namespace quorvik
