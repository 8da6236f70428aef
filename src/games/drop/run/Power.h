#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The power pickup: whenever it shows or hides it turns to a new random heading, so that its
// trigger, offset from the tube's axis, comes round at a random angle.
class Power : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onEnabled() override;
    void onDisabled() override;

  private:
    void turnToRandomHeading();
};

}  // namespace quorvik
