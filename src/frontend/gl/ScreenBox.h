#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"

namespace quorvik {

// A rectangle of a camera's picture in normalised device coordinates (-1 to 1 across and up),
// grown to hold what it is given: where some surfaces may lie on screen. Empty until then.
struct ScreenBox {
    Vec2 min{1.0f, 1.0f};
    Vec2 max{-1.0f, -1.0f};

    static ScreenBox whole() { return {{-1.0f, -1.0f}, {1.0f, 1.0f}}; }
    // What a box in the world may cover on screen through `toClip`: the whole screen when part
    // of it lies behind the eye (it reaches round the screen's edges), nothing when it all
    // lies off screen.
    static ScreenBox of(const Bounds& box, const Mat4& toClip);

    bool empty() const { return min.x > max.x || min.y > max.y; }
    // The share of the screen it covers, 0 to 1.
    float share() const { return empty() ? 0.0f : (max.x - min.x) * (max.y - min.y) / 4.0f; }
    void encapsulate(const ScreenBox& other);
};

}  // namespace quorvik
