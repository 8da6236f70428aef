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
class Text3D;

// The bike catalogue panel: browse the bikes, buy one with coins or ride an owned one.
class BIKESelection : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The catalogue position shown and chosen; the race creates this bike.
    static int& BIKEIndex();

    Handle<Camera> uiCamera;
    // next, previous, play, buyBIKE, wwq.
    std::vector<Handle<MeshRenderer>> buttonRenders;
    // Normal, pressed.
    std::vector<std::string> buttonTexture;
    std::string hit;
    Handle<SceneObject> buyButton;
    Handle<SceneObject> playButton;
    Handle<SceneObject> buyPopUp;
    Handle<SceneObject> InAPPMenu;
    Handle<SceneObject> loadingLevelObj;
    Handle<SceneObject> menuObj;
    std::vector<Handle<SceneObject>> BIKEMeshObjs;
    Handle<Text3D> BIKESpeedDisplayText;
    Handle<Text3D> BIKEPriceDisplayText;
    Handle<Text3D> headingText;

    void onEnabled() override;
    void onFrame() override;

    void ShowNext();
    void ShowPrevious();
    void ShowInfo();
    void Purchase();

    // A bike's price in coins (the Truck costs less than its label says), its purchase key,
    // and whether it is owned. Positions outside the catalogue have no price and no key.
    static int price(int position);
    static std::string purchaseKey(int position);
    static bool isOwned(int position);

  private:
    void press(const std::string& name);
    void release(const std::string& name);
    void showModel();
    void showPlayOrBuy(bool owned);

    PanelTouch touch_;
};

}  // namespace quorvik
