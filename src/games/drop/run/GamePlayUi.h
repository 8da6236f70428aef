#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// The play scene's restart control.
class GamePlayUi : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static Handle<GamePlayUi>& instance();

    void onStarted() override;
    // The restart control: normal speed, then a fresh play scene.
    void Restart();
};

}  // namespace quorvik
