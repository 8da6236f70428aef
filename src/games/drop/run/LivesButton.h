#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The continue-with-a-life button: interactable only while a stored life is there to spend, so
// that with none it shows as disabled (the UI dims a button that is not interactable) instead
// of a bright control that does nothing when pressed.
class LivesButton : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onStarted() override { show(); }
    void onAfterUpdates() override { show(); }

  private:
    void show();
};

}  // namespace quorvik
