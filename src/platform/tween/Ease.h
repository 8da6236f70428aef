#pragma once

#include <span>
#include <string_view>

namespace quorvik {

// Ease curves by name. A curve maps the share of a tween's time that has passed (0..1) to the
// share of the way it has travelled: 0 at the start and exactly 1 at the end, in between
// possibly below 0 or above 1 (back, elastic, spring).
class Ease {
  public:
    using Curve = float (*)(float t);

    // The curve named `name`, or nullptr when there is none.
    static Curve find(std::string_view name);
    // The curve named `name`; an unknown name logs an error and gives linear.
    static Curve byName(std::string_view name);
    // Every name that find() knows, in a fixed order.
    static std::span<const std::string_view> names();

    static float linear(float t);
    // Overshoots, swings back once and settles on the target.
    static float spring(float t);
};

}  // namespace quorvik
