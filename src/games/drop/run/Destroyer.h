#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Removes its object once no camera sees it any more.
class Destroyer : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onBecameHidden() override;
};

}  // namespace quorvik
