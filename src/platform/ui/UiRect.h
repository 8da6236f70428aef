#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class Canvas;

// The box of a UI element in canvas units, centred on its object's position and turned and
// scaled with its object.
class UiRect : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    UiRect() = default;
    explicit UiRect(const Vec2& size_) : size(size_) {}

    Vec2 size{100.0f, 100.0f};
    // The box grows to cover the whole screen from where it stands, whatever the screen's
    // shape: for shades, pages and overlays that must leave no band of a taller or wider
    // screen than the reference uncovered. `size` is then the least it covers.
    bool fillScreen = false;

    // The box as drawn and hit on `canvas`: `size`, or for a full-screen box at least the
    // screen.
    Vec2 boxSize(const Canvas& canvas) const;

    // Whether the screen point falls inside the box as `canvas` shows it. A box scaled to
    // nothing (hidden by its scale) holds no point.
    bool contains(const Canvas& canvas, const Vec2& screenPoint) const;
};

}  // namespace quorvik
