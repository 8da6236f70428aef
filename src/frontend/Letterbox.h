#pragma once

#include "platform/math/Vec2.h"

namespace quorvik {

// The portrait game area inside a window of any shape: the largest 9:16 rectangle centred in
// it, with bars on the sides or at the top and bottom. Pixels count from the bottom-left, y up,
// as GL's viewport and the input service take them.
struct Letterbox {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    static Letterbox fit(int windowWidth, int windowHeight);
    // A window pixel (origin top-left, y down) in the area's pixels (origin bottom-left, y up).
    Vec2 fromWindow(float windowX, float windowY, int windowHeight) const;
    bool contains(const Vec2& areaPoint) const;
};

}  // namespace quorvik
