#pragma once

namespace quorvik {

class SceneObject;

// The spinning tube behind the drop game's menu and splash. The scroll grows by a fixed step
// per frame, not per second, so it follows the frame rate as the game always has.
class TubeBackdrop {
  public:
    // Turns `tube` by `degreesPerSecond` x `frameTime` about its own up axis, adds the frame's
    // step to `uv` and scrolls the tube's main and glow textures to (0, -uv).
    static void step(SceneObject* tube, float degreesPerSecond, float frameTime, float& uv);
};

}  // namespace quorvik
