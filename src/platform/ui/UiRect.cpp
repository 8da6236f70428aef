#include "platform/ui/UiRect.h"

#include <cmath>

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace quorvik {

void UiRect::describe(ClassInfo& c) {
    c.field("size", &UiRect::size);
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
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

}  // namespace quorvik
