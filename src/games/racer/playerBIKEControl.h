#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateLibrary.h"

namespace quorvik {

class AudioClip;
class AudioSource;
class BIKECamera;
class Camera;
class ClassInfo;
class Collider;
class RigidBody;
class SceneObject;

// The rider: drives forward at a constant speed, steers by the phone's tilt inside the road's
// side limits, takes coins, magnets and instant nitrous, shows the nitrous effects while the
// speed multiplier is raised, and crashes into traffic. Its body is a rigid body whose
// velocity, place and turn it sets itself every frame.
class playerBIKEControl : public Behaviour {
  public:
    enum class playerstates { playerLive = 0, Playerdead = 1 };

    static void describe(ClassInfo& c);

    float moveHorizontal = 0.0f;
    std::shared_ptr<AudioClip> obstacleclip;
    std::shared_ptr<AudioClip> diamondsound;
    Handle<AudioSource> myaudio;
    TemplateRef obstaclepart;
    TemplateRef obstaclepart1;
    TemplateRef partcleeffect;
    int daimonds = 0;
    float turnSpeed = 1.0f;
    float carSpeed = 1.0f;
    float tilt = 0.0f;
    // Entry 0 is the smallest x the rider may reach, entry 1 the largest.
    std::vector<float> limits;
    Handle<SceneObject> carBody;
    std::vector<Handle<SceneObject>> wheelObjs;
    float wheelSpeed = 0.0f;
    float magnetPowerTime = 3.0f;
    float nextFire = 0.0f;
    Handle<SceneObject> thisTrans;
    Handle<SceneObject> particleParent;
    Handle<SceneObject> frontAnchor;
    Handle<SceneObject> backAnchor;
    bool isbikefalldown = true;
    Quat Back_RotationTarget;
    Quat back_currentRotation;
    float brakeSpeed = 1.0f;
    Handle<BIKECamera> bikeScript;
    Handle<Camera> mainCamera;
    playerstates currentState = playerstates::playerLive;
    float rotateDir = 1.0f;
    bool isUsingNitrous = false;

    static Handle<playerBIKEControl>& instance();
    static inline Event<> gameEnded;
    static inline Event<> switchOnMagnetPower;
    static inline Event<> switchOFFMagnetPower;
    static float& isDoubleSpeed();
    static Vec3& thisPosition();

    void onEnabled() override;
    void onStarted() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;
    void onCollisionBegin(const Collision& collision) override;

    void switchoffmagnet();
    void EndMagnetPower();
    void bringBikeToGround();

  private:
    void findEffect();
    void nitrousLook();
    void movementStep();
    float steeringInput();
    void takeCoin(Collider& coin);
    void crash(SceneObject& vehicle, const TemplateRef& effect);
    void crashFall();
    RigidBody* body() const;

    bool warnedTemplate_ = false;
};

}  // namespace quorvik
