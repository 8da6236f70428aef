#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class Camera;
class ClassInfo;
class MeshRenderer;
class RigidBody;
class SceneObject;
class Text3D;

// The race's heads-up display holder: the near-miss coin bonus, the screen's nitrous flames and
// the holder of the tilt tutorial. Most of its fields are the HUD's layout, which no code drives.
class UIControl : public Behaviour {
  public:
    enum class UiState { pause = 0, resume = 1, gameOver = 2, empty = 3 };

    static void describe(ClassInfo& c);

    Handle<Camera> UICamera;
    static float& ShieldTime();
    static float& MagnetTime();
    Handle<SceneObject> pauseMenu;
    Handle<SceneObject> gameOverMenu;
    Handle<SceneObject> coinIngameCointainer;
    Handle<SceneObject> distanceInGameContainer;
    Handle<SceneObject> pauseButton;
    Handle<SceneObject> NitrousUiParent;
    Handle<SceneObject> CameraChangeAngle;
    std::vector<std::string> buttonTex;
    std::vector<std::string> pauseButtonTex;
    std::vector<std::string> brakeButtonTex;
    std::vector<std::string> nitrousButton;
    std::vector<std::string> CameraChangeAngleText;
    Handle<MeshRenderer> pauseButtonRenderer;
    Handle<MeshRenderer> brakeRenderer;
    Handle<MeshRenderer> nitrousButtonRenderer;
    Handle<MeshRenderer> CameraChangeAngleRenderer;
    // No control of the racer sets it; the rider brakes while it is true.
    static bool& isBrakesOn();
    std::vector<Handle<MeshRenderer>> buttonRenders;
    Handle<SceneObject> nitrousTransform;
    Handle<SceneObject> brakeTransform;
    Handle<Text3D> coinMessageText;
    Handle<SceneObject> messageParent;
    Handle<SceneObject> Loading;
    Handle<SceneObject> GameEndMenu;
    static Handle<UIControl>& Static();
    Handle<SceneObject> NitrousParticle;
    Handle<SceneObject> TutorialParent;
    Handle<SceneObject> speedoMeterNeedle;
    Handle<RigidBody> playerRigidBody;
    std::vector<float> needleRotations;
    // 0 normal, 1 braking, 2 nitrous, as the rider last wrote it.
    int neddleIndex = 0;

    void onEnabled() override;
    void onDisabled() override;

    // The near-miss bonus: 10 coins, unless the bonus message is still showing.
    void showCoinAwardMessage();
    void onGameEnd();

  private:
    Event<>::Token gameEndToken_ = 0;
};

}  // namespace quorvik
