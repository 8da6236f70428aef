#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Material;
class SceneObject;
class Text3D;

// The nitrous meter: the race's nitrous charge, shown as a three-digit count, and its burn,
// which raises the rider's speed multiplier until the charge is spent.
class NitrousIndicator : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::shared_ptr<Material> progress;
    Handle<Text3D> countDown;
    Handle<Text3D> tittleText;
    static Handle<NitrousIndicator>& Static();
    Color startColor;
    Color endColor;
    Handle<SceneObject> scaler;
    // The charge, nominally 0 to 100; pickups may raise it past 100 until the burn clamps it.
    static float& NitrousCount();
    // Charge burnt per second.
    float nitrousDecrementSpeed = 0.0f;
    // The burn; its starting value is the scene's, and once off it stays off for the race.
    bool isNitrousOn = false;
    Handle<SceneObject> barScaler;

    void onEnabled() override;
    void onFrame() override;

    // Stops the burn once the charge is spent, and shows the charge.
    void UpdateNitrousDisplay();
};

}  // namespace quorvik
