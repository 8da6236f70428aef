#pragma once

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Opens the racer's menu ("RacerMenu") as soon as it starts.
class randomscenes : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onStarted() override;

    void Scenes();
};

}  // namespace quorvik
