/*
 * Maps points between canvas units, world space and screen pixels. The viewport size is read from
 * Screen on each call, so a resized screen needs no refresh here.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void Canvas::describe(ClassInfo& c) {
    c.field("sortOrder", &Canvas::sortOrder);
}

// On a 1080 x 2400 viewport the ratios are 1 and 1.25, so the scale is 1 and the spare height
// falls outside the reference area.
float Canvas::scale() const {
    const Vec2 size = Screen::sizeOf(runtime());
    return std::min(size.x / kReferenceWidth, size.y / kReferenceHeight);
}

Vec2 Canvas::canvasToScreen(const Vec3& canvasPoint) const {
    const Vec2 centre = Screen::sizeOf(runtime()) * 0.5f;
    return centre + Vec2{canvasPoint.x, canvasPoint.y} * scale();
}

// Undoes canvasToScreen in x and y; z comes back as 0, so depth off the canvas plane is lost.
Vec3 Canvas::screenToCanvas(const Vec2& screenPoint) const {
    const Vec2 centre = Screen::sizeOf(runtime()) * 0.5f;
    const Vec2 p = (screenPoint - centre) / scale();
    return {p.x, p.y, 0.0f};
}

Vec2 Canvas::worldToScreen(const Vec3& worldPoint) const {
    return canvasToScreen(transform().inverseTransformPoint(worldPoint));
}

Vec3 Canvas::screenToWorld(const Vec2& screenPoint) const {
    return transform().transformPoint(screenToCanvas(screenPoint));
}

}  // namespace quorvik
