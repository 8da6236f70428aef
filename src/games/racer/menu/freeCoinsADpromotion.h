#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "racer/menu/PanelTouch.h"

namespace quorvik {

class Camera;
class ClassInfo;
class SceneObject;

// The free-coins panel: its download button does nothing; BACK returns to the catalogue.
class freeCoinsADpromotion : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static bool& alreadyGiveFreeCoins();

    Handle<SceneObject> showCointainer;
    Handle<SceneObject> notAvailContainer;
    Handle<SceneObject> BIKESelectionMenu;
    Handle<Camera> uiCamera;

    void onEnabled() override;
    void onFrame() override;

  private:
    PanelTouch touch_;
};

}  // namespace quorvik
