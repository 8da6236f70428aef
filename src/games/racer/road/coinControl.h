#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class BoxCollider;
class ClassInfo;
class SceneObject;

// A coin on the road. The magnet works by enlarging every coin's trigger box so the rider meets
// it from far away; coins go when the race ends. A coin marked to fly comes to the rider by
// itself.
class coinControl : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    float coinSpeed = 1.0f;
    Handle<SceneObject> coinTrans;
    static int& turnCount();
    Handle<BoxCollider> box;
    Vec3 originalScale;
    static bool& isONMagetPower();
    bool moveToPlayer = false;
    bool moveToCoinTarget = false;
    bool isAwaredNitrous = false;
    bool reduceTozero = false;
    Handle<SceneObject> thisTrans;

    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override;
    void onFrame() override;

    void onMagenetPower();
    void offMagenetPower();
    void onGameEnd();
    // Puts the box back to the size it had when the coin was enabled.
    void resetSize();

  private:
    Event<>::Token onToken_ = 0;
    Event<>::Token offToken_ = 0;
    Event<>::Token endToken_ = 0;
};

}  // namespace quorvik
