#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Keeps at most one heavy vehicle on the road: a heavy vehicle that starts while another
// stands is removed at once.
class JustOneHeavyVechileOnScene : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // A heavy vehicle stands on the road; cleared when it is left behind and when a level
    // starts.
    static bool& isHeavyVechileOnScene();

    void onStarted() override;
    void onBecameHidden() override;
    void onDestroyed() override;

  private:
    // This vehicle is the one that set the flag.
    bool holdsFlag_ = false;
};

}  // namespace quorvik
