#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Cleans up a finished score popup; called at the end of the popup's animation.
class ScoreAnimDestroyer : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Removes the popup this sits in (the parent of its object).
    void DestroyScoreAnim();
};

}  // namespace quorvik
