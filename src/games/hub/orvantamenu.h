#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Three buttons for a drop-game page (Home, Rate, More), and the back key back to the hub.
class orvantamenu : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onFrame() override;

    void Home();
    void Rate();
    void More();
};

}  // namespace quorvik
