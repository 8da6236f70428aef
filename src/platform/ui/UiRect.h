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

    // Whether the screen point falls inside the box as `canvas` shows it. A box scaled to
    // nothing (hidden by its scale) holds no point.
    bool contains(const Canvas& canvas, const Vec2& screenPoint) const;
};

}  // namespace quorvik
