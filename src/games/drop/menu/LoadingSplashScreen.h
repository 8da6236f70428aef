#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Image;
class SceneObject;

// The drop game's splash: fills its progress bar over `splashScreenTime` while the tube
// backdrop spins, then runs chain A and opens the drop game's menu.
class LoadingSplashScreen : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    float splashScreenTime = 3.0f;
    Handle<Image> loadingProgress;
    float platformRotateSpeed = 0.0f;
    Handle<SceneObject> circle_Tube;

    void onStarted() override;
    void onFrame() override;

    void DisableSplashScreen();

  private:
    void spinBackdrop();

    float uv = 0.0f;
};

}  // namespace quorvik
