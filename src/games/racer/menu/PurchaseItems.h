/*
 * Declares a touch-driven store panel for the menu: objects and texts are reached through handles,
 * prices are fields, and touch_ holds the panel's touch state between the engine's hook calls.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "racer/menu/PanelTouch.h"

namespace quorvik {

// These types appear here only in handles and references, so forward declarations are enough; code
// that follows a handle needs the full header.
class Camera;
class ClassInfo;
class MeshRenderer;
class SceneObject;
class Text3D;

// The consumables store: nitrous charges (up to 100) and magnet upgrades (up to 4), paid
// with coins.
class PurchaseItems : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static constexpr int kMaxNitrous = 100;
    static constexpr int kMaxMagnets = 4;

    Handle<Camera> Cam;
    std::string hitObjName;
    // Each panel instance holds its own prices, so they can differ from these defaults, while the
    // limits above are compile-time constants.
    int NitrousCost = 200;
    int MagnetCost = 1000;
    Handle<SceneObject> mainmenu;
    Handle<SceneObject> Storemenu;
    Handle<Text3D> NitrousCountTxt;
    Handle<SceneObject> MagnetPower1;
    Handle<SceneObject> MagnetPower2;
    Handle<SceneObject> MagnetPower3;
    Handle<SceneObject> MagnetPower4;
    Handle<MeshRenderer> BuyNitrousRender;
    Handle<MeshRenderer> BuyMagnetRender;
    Handle<MeshRenderer> BackRender;
    std::vector<std::string> BuyNitrousTexture;
    std::vector<std::string> BuyMagnetTexture;
    std::vector<std::string> BackTexture;

    void onEnabled() override;
    void onStarted() override;
    void onFrame() override;

  private:
    void release();
    void press();
    void buyNitrous();
    void buyMagnet();
    void showMagnetMarks(int count);

    PanelTouch touch_;
};

}  // namespace quorvik
