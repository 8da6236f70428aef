#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

// The root of a screen overlay. The UI is laid out on a portrait reference screen of
// 1080 x 1920 canvas units with (0, 0) at its centre, y up; the canvas scales that to the
// viewport so the whole reference area stays in view (the smaller of the two ratios), and the
// elements below it are placed by their local positions in canvas units. Canvases with a
// higher sort order lie on top; a canvas inside another is part of it.
class Canvas : public Behaviour {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    static void describe(ClassInfo& c);

    int sortOrder = 0;

    // Screen pixels per canvas unit.
    float scale() const;
    // Between points in the canvas object's own space and screen pixels (bottom-left origin).
    Vec2 canvasToScreen(const Vec3& canvasPoint) const;
    Vec3 screenToCanvas(const Vec2& screenPoint) const;
    // The same for world positions of the elements (through the canvas object's transform).
    Vec2 worldToScreen(const Vec3& worldPoint) const;
    Vec3 screenToWorld(const Vec2& screenPoint) const;
};

}  // namespace quorvik
