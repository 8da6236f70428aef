#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Slides its page in: the racer menu's exit page has no opener of its own, so the overlay's
// exit control calls this on the page.
class PageSlider : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // Where the page stands when shown, in its parent's units.
    Vec3 shownAt;

    void Show();
};

}  // namespace quorvik
