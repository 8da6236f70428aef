#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class LeafsHandler;
class RingController;

// The root of a platform set: chooses the one segment variant of the whole set, collects its
// segments, and opens the first ring on the player's first press.
class RotateSet : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    int firstTouch = 0;
    std::vector<Handle<LeafsHandler>> mleafHandler;
    std::vector<Handle<RingController>> mleafHandler_1;
    int mLeafNo = 0;
    // The set has banana holders to re-spin when it is recycled.
    bool DiamondAvailable = false;

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;

  private:
    void openFirstRing();
};

}  // namespace quorvik
