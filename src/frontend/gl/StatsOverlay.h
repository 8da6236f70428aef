#pragma once

#include "platform/math/Vec2.h"

namespace quorvik {

class QuadBatch;
class TextureLibrary;
class UiRenderer;

// Frame time and frames per second in a corner (F3), averaged so the figures can be read, and
// the scale the world is drawn at.
class StatsOverlay {
  public:
    // One frame took `seconds` (wall time from one shown frame to the next).
    void record(double seconds);
    double averageSeconds() const { return average_; }

    bool visible() const { return visible_; }
    void toggle() { visible_ = !visible_; }

    void draw(const Vec2& size, float renderScale, QuadBatch& quads, TextureLibrary& textures,
              UiRenderer& ui) const;

  private:
    double average_ = 1.0 / 60.0;
    bool visible_ = false;
};

}  // namespace quorvik
