#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Marks the store panel's object in the racer's menu; it has no behaviour of its own.
class store : public Behaviour {
  public:
    static void describe(ClassInfo& c);
};

}  // namespace quorvik
