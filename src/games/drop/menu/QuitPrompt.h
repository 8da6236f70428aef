#pragma once

#include "platform/core/Handle.h"

namespace quorvik {

class Runtime;
class SceneObject;

// The drop game menu's prompt that asks whether to leave the app, shown and hidden by its
// scale. The title's particles would show through it, so they go while it is open.
class QuitPrompt {
  public:
    Handle<SceneObject> tweenExitBg;

    // Names the page "NotEnoughPopUp", which closing leaves in place.
    void open(const Handle<SceneObject>& titleParticles);
    void close(const Handle<SceneObject>& titleParticles);
    static void quitApp(Runtime& runtime);
};

}  // namespace quorvik
