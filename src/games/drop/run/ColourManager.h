#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Material;

// Cycles a material's colour and glow through five colours, one step every `timee` seconds.
class ColourManager : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The period of the cycle and also the blend factor towards each colour (1 or more shows
    // the colour itself).
    float timee = 1.0f;
    Color startColor;
    std::vector<Color> endColor;
    bool reatable = true;
    std::shared_ptr<Material> roadMaterial;
    std::shared_ptr<Material> roadMaterial_1;
    int mColor = 0;

    void onStarted() override;
    void onFrame() override;

  private:
    void changeColor();
};

}  // namespace quorvik
