#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/AppRuntime.h"
#include "frontend/FrontEnd.h"
#include "platform/core/Log.h"
#include "platform/device/CapturedImage.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/OffscreenWindow.h"
#include "support/PixelAverage.h"

namespace quorvik {
namespace {

using test::averageOf;
using test::Rgb;

std::size_t distinctColours(const CapturedImage& image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        seen.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 |
                    static_cast<std::uint32_t>(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    }
    return seen.size();
}

// The drop game's play scene drawn offscreen for a few frames, as the window shows it while
// the ball waits for the tap: the capture has the window's size and a real picture in it, with
// the glowing tube's cyan along the sides, where the tube's wall stands beyond the rings, and
// the fogged depth of the tube dark in the middle.
TEST(GamePlayRender, CaptureShowsTheTubeAtTheWindowsSize) {
    const test::IgnoredDriverLeaks driver;
    CapturedImage image;
    {
        FrontEnd frontEnd;
        auto runtime = test::offscreenRuntime();
        std::string error;
        ASSERT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
        runtime->loadNow(0);
        runtime->scenes().load("GamePlay");
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(frontEnd.handleEvents());
            runtime->frame();
            if (i < 3) {
                frontEnd.present();
            }
        }
        ASSERT_TRUE(frontEnd.capture(image, &error)) << error;
        runtime->shutdown();
    }
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_GT(distinctColours(image), 2000u);
    for (const int x0 : {5, 480}) {
        const Rgb wall = averageOf(image, x0, 420, x0 + 55, 540);
        EXPECT_GT(wall.b, wall.r + 40) << "at x " << x0;
        EXPECT_GT(wall.g, wall.r + 30) << "at x " << x0;
    }
    const Rgb depth = averageOf(image, 262, 472, 278, 488);
    EXPECT_LT(depth.r + depth.g + depth.b, 120);
}

}  // namespace
}  // namespace quorvik
