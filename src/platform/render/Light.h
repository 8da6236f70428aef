#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

enum class LightKind { Directional, Point };

// A light in the scene. A directional light shines along its object's forward axis; a point
// light spreads from its object's position up to `range`.
class Light : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    LightKind kind = LightKind::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace quorvik
