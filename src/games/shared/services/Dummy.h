#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class TextLabel;

// The device-id page: on the phone it shows the phone's secure-settings device id; elsewhere
// it leaves the label as it is. A button leads to the drop game's play scene.
class Dummy : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<TextLabel> id;

    void onStarted() override;
    // The button: loads "GamePlay".
    void GamePlayUi();
};

}  // namespace quorvik
