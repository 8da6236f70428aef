#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "racer/menu/PanelTouch.h"

namespace quorvik {

class Camera;
class ClassInfo;
class MeshRenderer;
class SceneObject;

// The racer menu's title panel: Play opens the bike catalogue, Store the consumables store;
// more and RateUs open the publisher's page; Quit (and the back key) quit the app.
class MainMen : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<Camera> uiCamera;
    // Play, Store, more, RateUs, Quit.
    std::vector<Handle<MeshRenderer>> menuButtonRenders;
    // Normal, pressed.
    std::vector<std::string> buttonTexture;
    std::string hit;
    Handle<SceneObject> storeObject;
    Handle<SceneObject> BIKESelection;
    std::vector<std::string> reviewUrls;
    std::vector<std::string> MoreUrls;
    // The pointer was dragged in the last frame: a release that ends a drag presses nothing.
    bool isDrag = false;

    void onEnabled() override;
    void onFrame() override;
    void onAfterUpdates() override;

  private:
    void press(const std::string& name);
    void release(const std::string& name);
    void quit();

    PanelTouch touch_;
};

}  // namespace quorvik
