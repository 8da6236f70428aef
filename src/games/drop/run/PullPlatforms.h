#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Collider;
class SetPositionCoins;
class WheelHandler;

// The recycling trigger above the ball: a platform set that enters it has been passed, and is
// reset, re-rolled and dropped to the bottom of the stack.
class PullPlatforms : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Working lists of the last recycled set.
    std::vector<Handle<WheelHandler>> leafs;
    std::vector<Handle<SetPositionCoins>> diamons;

    void onTriggerBegin(Collider& other) override;
};

}  // namespace quorvik
