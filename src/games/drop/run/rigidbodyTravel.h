#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Placed on moving scenery; it has no behaviour of its own.
class rigidbodyTravel : public Behaviour {
  public:
    static void describe(ClassInfo& c);
};

}  // namespace quorvik
