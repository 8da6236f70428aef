#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/FrontEnd.h"
#include "frontend/gl/SceneDrawer.h"
#include "platform/device/CapturedImage.h"
#include "platform/runtime/Runtime.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/ImageDifference.h"
#include "support/OffscreenWindow.h"

namespace quorvik {
namespace {

// The play scene as the ball waits for the tap, its tube's stripes and glow band worked out by
// the shader or read from their pictures.
CapturedImage playScene(bool computedPictures) {
    CapturedImage image;
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    std::string error;
    EXPECT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(false), &error)) << error;
    runtime->service<SceneDrawer>()->renderer().setComputedPictures(computedPictures);
    runtime->loadNow(0);
    runtime->scenes().load("GamePlay");
    for (int i = 0; i < 4; ++i) {
        frontEnd.handleEvents();
        runtime->frame();
        if (i < 3) {
            frontEnd.present();
        }
    }
    EXPECT_TRUE(frontEnd.capture(image, &error)) << error;
    if (const char* folder = std::getenv("QUORVIK_TEST_SHOTS")) {
        const std::string path =
            std::string(folder) + (computedPictures ? "/tube-computed.png" : "/tube-pictures.png");
        EXPECT_TRUE(frontEnd.saveScreenshot(path, &error)) << error;
    }
    runtime->shutdown();
    return image;
}

// The shader's stripes and glow band are the pictures' own: across the whole tube, near where
// the pictures are magnified and far where their smaller copies are read, hardly a pixel tells
// the two apart, and none by much (a band off by a tenth of a repeat, or stripes leaning the
// other way, differ on over a third of the screen, by 40 levels and more).
TEST(ComputedPicturesRender, TubeLooksAsItsPicturesPaintIt) {
    const test::IgnoredDriverLeaks driver;
    const CapturedImage computed = playScene(true);
    const CapturedImage pictures = playScene(false);
    ASSERT_EQ(computed.rgba.size(), pictures.rgba.size());
    ASSERT_FALSE(computed.rgba.empty());
    const test::ImageDifference d = test::differenceOf(computed, pictures, 8);
    EXPECT_LT(d.differing, d.pixels / 500) << "pixels differing by more than 8 levels";
    EXPECT_LE(d.largest, 24);
}

}  // namespace
}  // namespace quorvik
