#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// A panel slider: when its object is switched on it slides in from a little aside (or from
// off-centre to the middle), and may hide itself again afterwards.
class tweens : public Behaviour {
  public:
    enum class Tweenbuttons {
        inGameEndScroller = 0,
        slideToLeftSide = 1,
        slideToRightSide = 2,
        bringToTop = 3,
        bringToDown = 4,
    };

    static void describe(ClassInfo& c);

    Tweenbuttons buttonTween = Tweenbuttons::inGameEndScroller;
    Vec3 startPos;
    // Hide the object 1.5 s after the slide ends (a message that shows and goes).
    bool canDisableOnComplete = false;

    void onEnabled() override;
    void onDisabled() override;

    void tweenComplete();
    void lateDisable();
};

}  // namespace quorvik
