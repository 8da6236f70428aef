#pragma once

#include <memory>

#include "frontend/gl/GlArea.h"

namespace quorvik {

class GlGraphicsDevice;
class RenderTexture;

// Where the cameras draw in a frame: straight into the game area at full size, or, to save a
// slow GPU pixels, into a picture at a share of its size (the render scale) that is then
// enlarged, filtered, onto the game area. Only the world goes through it; the UI is drawn
// after it at the screen's own resolution, so texts stay sharp.
class SceneTarget {
  public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Makes the cameras' target the current one: the picture at `scale` times the game area's
    // size, or (at a scale of 1, or when the picture cannot be made) the game area itself,
    // which is then left bound as it was.
    void begin(GlGraphicsDevice& device, const GlArea& gameArea, float scale);
    // The picture of this frame, or nullptr when the cameras draw straight to the screen.
    RenderTexture* picture() const { return drawing_ ? picture_.get() : nullptr; }
    // The scale this frame is drawn at (1 when straight to the screen).
    float scale() const { return drawing_ ? scale_ : 1.0f; }
    // After the cameras: the picture enlarged onto the game area, unless the last camera's
    // post effects put it there already (they enlarge it in their last pass).
    void end(GlGraphicsDevice& device, bool onScreenAlready);

    // A side of `side` pixels at `scale`, rounded, at least one pixel.
    static int scaledSide(int side, float scale);

  private:
    bool fit(GlGraphicsDevice& device, int width, int height);

    std::shared_ptr<RenderTexture> picture_;
    float scale_ = 1.0f;
    bool drawing_ = false;
    bool toldFailure_ = false;
};

}  // namespace quorvik
