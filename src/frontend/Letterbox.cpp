/*
 * Fits the game area to a window, then maps window pixels into it by moving the origin to the
 * area's bottom-left and flipping y; points in the bars come out negative or past its size, which
 * contains() tests.
 */
#include "frontend/Letterbox.h"

#include <algorithm>

namespace quorvik {

Letterbox Letterbox::fit(int windowWidth, int windowHeight) {
    Letterbox box;
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    // Cross-multiplied, so no fraction is lost. A 1920 by 1080 window gives 30720 > 9720: the
    // height stays 1080, the width is 607 (607.5 cut down) and x is 656.
    if (static_cast<long long>(w) * kAspectHeight > static_cast<long long>(h) * kAspectWidth) {
        box.height = h;
        box.width = std::max(1, h * kAspectWidth / kAspectHeight);
    } else {
        box.width = w;
        box.height = std::max(1, w * kAspectHeight / kAspectWidth);
    }
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

Vec2 Letterbox::fromWindow(float windowX, float windowY, int windowHeight) const {
    return {windowX - static_cast<float>(x),
            static_cast<float>(windowHeight) - windowY - static_cast<float>(y)};
}

bool Letterbox::contains(const Vec2& p) const {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(width) &&
           p.y < static_cast<float>(height);
}

}  // namespace quorvik
