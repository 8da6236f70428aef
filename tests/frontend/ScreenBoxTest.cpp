#include <gtest/gtest.h>

#include "frontend/gl/ScreenBox.h"

namespace quorvik {
namespace {

// A camera at the origin looking down -z, as wide as it is high.
const Mat4 kToClip = Mat4::perspective(90.0f, 1.0f, 0.1f, 100.0f);

Bounds cube(const Vec3& centre, float half) {
    return Bounds::around(centre, Vec3::one() * half);
}

TEST(ScreenBox, CoversWhereABoxCanShowAndTheWholeScreenWhenItReachesBehindTheEye) {
    struct Case {
        const char* what;
        Bounds box;
        bool empty;
        bool whole;
    };
    const Case cases[] = {
        {"ahead, small", cube({0.0f, 0.0f, -10.0f}, 1.0f), false, false},
        {"across the eye's plane", cube({0.0f, 0.0f, 0.0f}, 1.0f), false, true},
        {"wholly behind the eye", cube({0.0f, 0.0f, 10.0f}, 1.0f), false, true},
        {"off the right edge", cube({30.0f, 0.0f, -10.0f}, 1.0f), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenBox box = ScreenBox::of(c.box, kToClip);
        EXPECT_EQ(box.empty(), c.empty);
        EXPECT_EQ(box.share() == 1.0f, c.whole);
    }
    // A cube 10 ahead, half-size 1: its near face spans 1/9 either way of the centre, its far
    // face less.
    const ScreenBox ahead = ScreenBox::of(cube({0.0f, 0.0f, -10.0f}, 1.0f), kToClip);
    EXPECT_NEAR(ahead.min.x, -1.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(ahead.max.y, 1.0f / 9.0f, 1e-4f);
}

TEST(ScreenBox, GrowsToHoldOthersAndIgnoresEmptyOnes) {
    ScreenBox area;
    EXPECT_TRUE(area.empty());
    EXPECT_EQ(area.share(), 0.0f);
    area.encapsulate({{-0.5f, 0.0f}, {0.0f, 0.5f}});
    area.encapsulate(ScreenBox{});
    area.encapsulate({{0.25f, -0.5f}, {0.5f, 0.25f}});
    EXPECT_EQ(area.min.x, -0.5f);
    EXPECT_EQ(area.min.y, -0.5f);
    EXPECT_EQ(area.max.x, 0.5f);
    EXPECT_EQ(area.max.y, 0.5f);
    EXPECT_FLOAT_EQ(area.share(), 0.25f);
}

}  // namespace
}  // namespace quorvik
