#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Material;
class MeshRenderer;
class WheelHandler;

// One segment of a ring: solid (visible, deadly) or a gap (hidden, passable). It rolls its gap
// when the scene starts and again each time its platform set is recycled.
class RingController : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::shared_ptr<Material> normalColor;
    // 1 on the segments of the first ring: they stay solid until the first press.
    int firstring = 0;

    void onStarted() override;
    // Re-rolls the segment on a recycle of its set.
    void SetColour();

  private:
    void reset();
    void makeGap();
    void openIfFirstPressCame();
    WheelHandler* ring() const;
    MeshRenderer* renderer() const;
};

}  // namespace quorvik
