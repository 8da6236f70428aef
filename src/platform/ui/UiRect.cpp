#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace quorvik {

void UiRect::describe(ClassInfo& c) {
    c.field("size", &UiRect::size).field("fillScreen", &UiRect::fillScreen);
}

bool UiRect::contains(const Canvas& canvas, const Vec2& screenPoint) const {
    // The inverse transform maps everything to the centre under a zero scale, so a popup
    // parked at scale 0 would otherwise catch every press.
    constexpr float kFlat = 1e-6f;
    const Vec3 scale = transform().lossyScale();
    if (std::abs(scale.x) < kFlat || std::abs(scale.y) < kFlat) {
        return false;
    }
    const Vec3 local = transform().inverseTransformPoint(canvas.screenToWorld(screenPoint));
    const Vec2 box = boxSize(canvas);
    return std::abs(local.x) <= box.x * 0.5f && std::abs(local.y) <= box.y * 0.5f;
}

Vec2 UiRect::boxSize(const Canvas& canvas) const {
    if (!fillScreen) {
        return size;
    }
    const Vec3 scale = transform().lossyScale();
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) {
        return size;
    }
    // The screen (twice its centre) in the box's own units: the box reaches its farthest corner.
    const Vec2 screen = canvas.canvasToScreen({0, 0, 0}) * 2.0f;
    Vec2 half = size * 0.5f;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{screen.x, 0}, Vec2{0, screen.y}, screen}) {
        const Vec3 local = transform().inverseTransformPoint(canvas.screenToWorld(corner));
        half.x = std::max(half.x, std::abs(local.x));
        half.y = std::max(half.y, std::abs(local.y));
    }
    return half * 2.0f;
}

}  // namespace quorvik
