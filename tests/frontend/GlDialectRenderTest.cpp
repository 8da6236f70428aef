#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "frontend/FrontEnd.h"
#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlDialect.h"
#include "frontend/gl/GlFrameFence.h"
#include "frontend/gl/SceneDrawer.h"
#include "platform/device/CapturedImage.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/ImageDifference.h"
#include "support/OffscreenWindow.h"

namespace quorvik {
namespace {

// Sets QUORVIK_GL for one window, as the web build's ES context or the desktop's core one.
class ContextChoice {
  public:
    explicit ContextChoice(bool es) {
        if (es) {
            setenv("QUORVIK_GL", "es", 1);
        } else {
            unsetenv("QUORVIK_GL");
        }
    }
    ~ContextChoice() { unsetenv("QUORVIK_GL"); }
    ContextChoice(const ContextChoice&) = delete;
    ContextChoice& operator=(const ContextChoice&) = delete;
};

// `scene` after `frames` frames, drawn through an ES 3.0 or a 3.3 core context.
CapturedImage drawn(const char* scene, int frames, bool es) {
    const ContextChoice choice(es);
    CapturedImage image;
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    std::string error;
    EXPECT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
    EXPECT_EQ(GlDialect::ofCurrentContext().es(), es);
    runtime->loadNow(0);
    runtime->scenes().load(scene);
    for (int i = 0; i < frames; ++i) {
        frontEnd.handleEvents();
        runtime->frame();
        if (i + 1 < frames) {
            frontEnd.present();
        }
    }
    EXPECT_TRUE(frontEnd.capture(image, &error)) << error;
    runtime->shutdown();
    return image;
}

// The same shaders and formats through GL ES 3.0 (the web's dialect) draw the play scene and
// the menu as the desktop's core context does, to the software renderer's precision.
TEST(GlDialectRender, EsContextDrawsTheCorePicture) {
    const test::IgnoredDriverLeaks driver;
    struct Shot {
        const char* scene;
        int frames;
    };
    for (const Shot& shot : {Shot{"GamePlay", 4}, Shot{"MainMenu", 240}}) {
        SCOPED_TRACE(shot.scene);
        const CapturedImage core = drawn(shot.scene, shot.frames, false);
        const CapturedImage es = drawn(shot.scene, shot.frames, true);
        ASSERT_EQ(es.width, core.width);
        ASSERT_EQ(es.height, core.height);
        const test::ImageDifference d = test::differenceOf(core, es, 2);
        std::cout << shot.scene << ": largest difference " << d.largest << " levels, "
                  << d.differing << " of " << d.pixels << " pixels by more than 2\n";
        EXPECT_LT(d.share(), 0.001);
        EXPECT_LE(d.largest, 16);
    }
}

// Read back as 8-bit: what a target of that format holds after a clear to `value`.
struct Target {
    bool made = false;
    GLint internalFormat = 0;
    unsigned char rgba[4] = {};
};

Target clearedTarget(RenderTextureFormat format, const Color& value) {
    Target t;
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    std::string error;
    EXPECT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
    GlGraphicsDevice* device = runtime->service<SceneDrawer>()->postEffects().device();
    RenderTexture::Description d;
    d.width = d.height = 4;
    d.format = format;
    RenderTexture texture(d);
    t.made = device != nullptr && device->create(texture);
    if (t.made) {
        glBindTexture(GL_TEXTURE_2D, device->textureOf(texture));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &t.internalFormat);
        glBindTexture(GL_TEXTURE_2D, 0);
        device->setRenderTarget(&texture);
        device->clear(false, true, value);
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba);
        device->setRenderTarget(nullptr);
        device->release(texture);
    }
    runtime->shutdown();
    return t;
}

// Where float colour cannot be drawn (ES without EXT_color_buffer_float, as on many phones),
// a half-float target is still made, 8-bit, and holds what the float one holds to a level.
TEST(GlDialectRender, HalfFloatTargetsFallBackToEightBits) {
    const test::IgnoredDriverLeaks driver;
    const Color value(0.25f, 0.5f, 0.75f, 0.6f);
    const Target half = clearedTarget(RenderTextureFormat::ARGBHalf, value);
    GlDialect::setFloatColourTargetsRefused(true);
    const Target fallback = clearedTarget(RenderTextureFormat::ARGBHalf, value);
    GlDialect::setFloatColourTargetsRefused(false);
    ASSERT_TRUE(half.made);
    ASSERT_TRUE(fallback.made);
    EXPECT_EQ(half.internalFormat, GL_RGBA16F);
    EXPECT_EQ(fallback.internalFormat, GL_RGBA8);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(fallback.rgba[c], half.rgba[c], 1) << "channel " << c;
    }
}

// The desktop's fence holds the last frame's to wait on; the web's never waits, so holds none.
TEST(GlDialectRender, FrameFenceThatNeverWaitsHoldsNoFence) {
    const test::IgnoredDriverLeaks driver;
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    std::string error;
    ASSERT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
    GlFrameFence waiting(GlFrameFence::Mode::WaitForLastFrame);
    GlFrameFence never(GlFrameFence::Mode::NeverWait);
    for (int i = 0; i < 3; ++i) {
        waiting.frameShown();
        never.frameShown();
    }
    EXPECT_TRUE(waiting.holdsFence());
    EXPECT_FALSE(never.holdsFence());
    EXPECT_EQ(GlFrameFence::defaultMode(), GlFrameFence::Mode::WaitForLastFrame);
    runtime->shutdown();
}

}  // namespace
}  // namespace quorvik
