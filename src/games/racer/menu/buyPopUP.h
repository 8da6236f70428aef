#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "racer/menu/PanelTouch.h"

namespace quorvik {

class Camera;
class ClassInfo;
class SceneObject;
class Text3D;

// The purchase confirmation of the bike catalogue: YES pays and marks the bike bought.
class buyPopUP : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The price of the bike being bought.
    static int& BIKECost();

    Handle<Text3D> costText;
    Handle<SceneObject> BIKESelectionMenu;
    Handle<Camera> uiCamera;

    void onEnabled() override;
    void onFrame() override;

  private:
    void release(const std::string& name);
    void buy();

    PanelTouch touch_;
};

}  // namespace quorvik
