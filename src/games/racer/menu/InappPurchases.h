#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "racer/menu/PanelTouch.h"

namespace quorvik {

class Camera;
class ClassInfo;
class SceneObject;

// The coin-pack panel, shown when a bike costs more than the wallet holds. It sells nothing:
// its pack buttons only log.
class InappPurchases : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static bool& alreadyGiveFreeCoins();

    Handle<SceneObject> bikeSelectionMenu;
    Handle<Camera> uiCamera;

    void onEnabled() override;
    void onFrame() override;

  private:
    PanelTouch touch_;
};

}  // namespace quorvik
