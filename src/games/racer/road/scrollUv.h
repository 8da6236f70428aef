#pragma once

#include <memory>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Material;

// Scrolls one texture of a material at a steady rate (per second); the offset keeps growing.
class scrollUv : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Vec2 uvAnimationRate{1.0f, 0.0f};
    std::string textureName = "_MainTex";
    // The object's own renderer material when left empty.
    std::shared_ptr<Material> mat;
    Vec2 uvOffset;

    void onStarted() override;
    void onAfterUpdates() override;
};

}  // namespace quorvik
