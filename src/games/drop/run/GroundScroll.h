#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class MeshRenderer;

// Slides its renderer's main texture steadily along its second axis.
class GroundScroll : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    void onStarted() override;
    void onFrame() override;

  private:
    float scrollSpeed = 0.5f;
    Handle<MeshRenderer> rend;
};

}  // namespace quorvik
