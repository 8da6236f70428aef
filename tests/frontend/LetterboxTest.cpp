#include <gtest/gtest.h>

#include "frontend/Letterbox.h"

namespace quorvik {
namespace {

// The portrait area in windows of every shape, and window points in the area's pixels (y up,
// from its bottom-left corner), which is what the input service expects.
TEST(Letterbox, FitsThePortraitAreaAndMapsWindowPoints) {
    struct Case {
        int windowW, windowH;
        int x, y, w, h;
    };
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960},     // exactly 9:16
        {1280, 720, 437, 0, 405, 720},  // landscape: bars left and right
        {540, 1200, 0, 120, 540, 960},  // taller: bars top and bottom
        {1, 1, 0, 0, 1, 1},             // never an empty area
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(c.windowW, c.windowH);
        EXPECT_EQ(box.x, c.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.y, c.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.width, c.w) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.height, c.h) << c.windowW << "x" << c.windowH;
    }
    const Letterbox tall = Letterbox::fit(540, 1200);
    // The window's top-left pixel row lies in the top bar, above the area.
    EXPECT_FALSE(tall.contains(tall.fromWindow(10, 0, 1200)));
    const Vec2 bottomLeft = tall.fromWindow(0, 1200 - 120, 1200);
    EXPECT_FLOAT_EQ(bottomLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0.0f);
    const Vec2 nearTop = tall.fromWindow(270, 130, 1200);
    EXPECT_FLOAT_EQ(nearTop.y, 950.0f);
    EXPECT_TRUE(tall.contains(nearTop));
}

}  // namespace
}  // namespace quorvik
