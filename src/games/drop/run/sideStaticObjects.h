#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Placed on side scenery; it has no behaviour of its own.
class sideStaticObjects : public Behaviour {
  public:
    static void describe(ClassInfo& c);
};

}  // namespace quorvik
