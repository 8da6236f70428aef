#pragma once

#include <array>
#include <string_view>
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

enum class LightKind { Directional, Point };

template <typename E>
struct EnumNames;
template <>
struct EnumNames<LightKind> {
    static constexpr std::array<std::string_view, 2> kNames = {"Directional", "Point"};
};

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
