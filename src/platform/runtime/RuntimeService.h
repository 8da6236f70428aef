#pragma once

namespace quorvik {

class Runtime;
struct SceneInfo;

// A service the frame loop drives (physics, input, tweens, rendering, device events). Each
// hook is called at its fixed point of the frame; see Runtime::frame().
class RuntimeService {
  public:
    virtual ~RuntimeService() = default;

    // Before anything else in the frame: events that arrive "at a frame boundary".
    virtual void beginFrame(Runtime&) {}
    // Everything of the old scene but the survivors is about to go.
    virtual void sceneUnloading(Runtime&) {}
    // The old scene is gone and `scene`, now the active one, is about to be built: its objects
    // come to life after this.
    virtual void sceneBuilding(Runtime&, const SceneInfo& /*scene*/) {}
    virtual void sceneLoaded(Runtime&) {}
    // One fixed step, after the components' physics steps.
    virtual void physicsStep(Runtime&, float /*step*/) {}
    virtual void sampleInput(Runtime&) {}
    // After the frame steps and the scheduled calls: animations advance.
    virtual void advance(Runtime&, float /*frameTime*/) {}
    // After the after-all-updates steps.
    virtual void reportVisibility(Runtime&) {}
    virtual void render(Runtime&) {}
    // After the frame's destroy requests were carried out.
    virtual void endFrame(Runtime&) {}
};

}  // namespace quorvik
