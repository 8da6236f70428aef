#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateLibrary.h"

namespace quorvik {

class Canvas;
class ClassInfo;
class Collider;
class Material;
class SceneObject;

// The drop game's ball: falls faster every frame, swings round the tube by the player's drag,
// scrolls and tints the tube, and handles what it touches (segments, score gates, bananas and
// power pickups). The fall is not simulated: the ball moves by its transform and meets the
// rings through triggers.
class PlayerController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The ball of the loaded scene.
    static Handle<PlayerController>& agent();

    float fallGravety = 0.0f;
    float JumpVal = 0.0f;
    float powerSpeed = 0.0f;
    bool playerFall = false;
    int isInPower = 0;
    TemplateRef AnimBananaScore;
    bool jumpAnim = false;
    Handle<SceneObject> circleTube;
    std::shared_ptr<Material> obsticleMaterial;
    Color startColor;
    std::vector<Color> endColor;
    std::vector<Color> opsiteColor;
    float timee = 1.0f;
    int mColor = 0;
    float moveUV = 0.0f;

    void onStarted() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;

    // Ends power mode; called by name 5 s after a pickup.
    void SetOffPower();

  private:
    void changeColor();
    void fall();
    void playJump();
    void scrollTube();
    void tint();
    void die();
    void passRing();
    void takePower(Collider& other);
    void takeBanana(Collider& other);
    void showBananaPopup();
    void placeBananaPopup(SceneObject& popup, const Canvas& canvas);
    SceneObject* currentModel() const;

    // The segment the ball last died on. A continue with a life shows the ball again inside
    // it, so it is harmless until the ball has fallen out of it.
    Handle<Collider> diedOn_;
};

}  // namespace quorvik
