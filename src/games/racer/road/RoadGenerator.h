#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Collider;
class SceneObject;

// One of the two road blocks that leapfrog each other: when the rider enters this block, the
// partner block is moved on ahead, so the road never ends.
class RoadGenerator : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Set for 0.5 s after a move, so one entry moves the partner once.
    bool justOnce = false;
    static int& roadBlockCount();
    Handle<SceneObject> otherRoadBlock;
    // How far the partner moves along its own z axis (twice a block's length).
    float BlockDistance = 0.0f;

    void onEnabled() override;
    void onDisabled() override;
    void onTriggerBegin(Collider& other) override;

    void SwitchRoadBlocks();
    void cancelDestroy();

  private:
    Event<>::Token gameEndToken_ = 0;
};

}  // namespace quorvik
