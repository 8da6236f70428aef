#include "frontend/gl/ScreenBox.h"

#include <algorithm>
#include <limits>

namespace quorvik {

ScreenBox ScreenBox::of(const Bounds& box, const Mat4& toClip) {
    constexpr float kFar = std::numeric_limits<float>::max();
    ScreenBox out{{kFar, kFar}, {-kFar, -kFar}};
    for (const Vec3& corner : box.corners()) {
        const auto [x, y, z, w] = toClip.transform(corner);
        // At or behind the eye's plane a corner has no place on screen: its edges run out
        // through every side.
        if (w <= 1e-6f) {
            return whole();
        }
        out.min = {std::min(out.min.x, x / w), std::min(out.min.y, y / w)};
        out.max = {std::max(out.max.x, x / w), std::max(out.max.y, y / w)};
    }
    out.min = {std::max(out.min.x, -1.0f), std::max(out.min.y, -1.0f)};
    out.max = {std::min(out.max.x, 1.0f), std::min(out.max.y, 1.0f)};
    return out;
}

void ScreenBox::encapsulate(const ScreenBox& other) {
    if (other.empty()) {
        return;
    }
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
}

}  // namespace quorvik
