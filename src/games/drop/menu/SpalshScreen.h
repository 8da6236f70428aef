#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// The logo splash: the logo fades in and the drop game's menu follows after two seconds, or at
// once while the screen is touched.
class SpalshScreen : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> logo;

    void onStarted() override;
    void onFrame() override;

    void loadMenuLevel();
};

}  // namespace quorvik
