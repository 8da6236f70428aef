#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Part of the coin template: once the rider has taken the coin (its trigger box is gone), the
// coin stops showing. The coin object itself stays, as the race expects.
class CollectedCoinLook : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onFrame() override;
};

}  // namespace quorvik
