#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Scrolls a texture of one of the renderer's materials while the renderer is on. A second rate
// is advanced beside it and kept for a second texture.
class uvscro : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    int materialIndex = 0;
    Vec2 uvAnimationRate{1.0f, 0.0f};
    Vec2 uvAnimationRate2{1.0f, 0.0f};
    std::string textureName = "_MainTex";
    std::string textureName2 = "_MainTex";
    Vec2 uvOffset;
    Vec2 uvOffset2;
    Color depthColor;

    void onAfterUpdates() override;
};

}  // namespace quorvik
