#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/AppRuntime.h"
#include "frontend/FrontEnd.h"
#include "frontend/gl/GlDialect.h"
#include "frontend/gl/SceneDrawer.h"
#include "platform/core/Log.h"
#include "platform/device/CapturedImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FixedClock.h"
#include "shared/effects/ScreenSpaceLocalReflection.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/ImageDifference.h"
#include "support/OffscreenWindow.h"

namespace quorvik {
namespace {

constexpr int kMirrorScene = 40;
const Vec3 kBoxCentre{0.0f, 0.75f, 0.0f};

constexpr float kWideFloor = 2.2f;

// A bright box standing over a black floor that is a perfect mirror, seen from a little above
// and from afar (the renderer fades out what comes within ten units of the eye).
void buildMirrorFloor(World& w, float floorScale) {
    SceneObject& floor = w.create("Floor");
    floor.transform().setLocalScale({floorScale, 1.0f, floorScale});
    auto floorLook = Material::make("Floor");
    floorLook->setColor(Color(0.04f, 0.04f, 0.05f));
    floorLook->setSmoothness(1.0f);
    floor.add<MeshRenderer>("plane", floorLook);

    SceneObject& box = w.create("Box");
    box.transform().setLocalPosition(kBoxCentre);
    box.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    auto boxLook = Material::make("Box", "glow");
    boxLook->setColor(Color(1.0f, 0.9f, 0.4f));
    boxLook->setColor("_GlowColor", Color(1.0f, 0.9f, 0.4f));
    box.add<MeshRenderer>("box", boxLook);

    SceneObject& eye = w.create("Main Camera");
    eye.transform().setLocalPosition({0.0f, 8.0f, -22.0f});
    eye.transform().setEulerAngles({18.0f, 0.0f, 0.0f});
    auto& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 20.0f;
    auto& reflection = eye.add<ScreenSpaceLocalReflection>();
    reflection.shader.name = "screen_space_reflection";
    reflection.raytraceMaxLength = 6.0f;
    reflection.raytraceMaxThickness = 0.5f;
}

struct Shot {
    CapturedImage image;
    Vec3 box;     // the box's front face on screen (pixels, y up)
    Vec3 mirror;  // where its mirror image falls on the floor
};

double brightness(const CapturedImage& image, const Vec3& at, int half) {
    const int cx = static_cast<int>(at.x);
    const int cy = image.height - 1 - static_cast<int>(at.y);
    double sum = 0.0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
            sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
            ++n;
        }
    }
    return sum / (3.0 * n);
}

// Where the eye stands: far off, or close over the floor with near surfaces solid or fading.
enum class Eye { Far, CloseSolid, CloseFading };

// `shader` empty: the effect is on the camera but has nothing to draw with. `glossMasking` off:
// the effect's passes shade every pixel, not only the glossy ones.
Shot render(bool effects, const std::string& shader = "screen_space_reflection", Eye eye = Eye::Far,
            bool glossMasking = true, float floorScale = kWideFloor, float renderScale = 1.0f,
            int qualityReduction = 0) {
    Shot shot;
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    runtime->scenes().define(kMirrorScene, "MirrorFloor", [shader, eye, floorScale](World& w) {
        buildMirrorFloor(w, floorScale);
        w.findComponents<ScreenSpaceLocalReflection>(true).front()->shader.name = shader;
        if (eye != Eye::Far) {
            Camera& camera = *w.findComponents<Camera>(true).front();
            camera.transform().setLocalPosition({0.0f, 3.0f, -8.0f});
            camera.fieldOfView = 40.0f;
            camera.fadeNearObjects = eye == Eye::CloseFading;
        }
    });
    std::string error;
    FrontEnd::Options options = test::offscreenOptions(effects);
    options.renderScale = renderScale;
    EXPECT_TRUE(frontEnd.open(*runtime, options, &error)) << error;
    runtime->service<SceneDrawer>()->postEffects().setQualityReduction(qualityReduction);
    if (GlGraphicsDevice* device = runtime->service<SceneDrawer>()->postEffects().device()) {
        device->setGlossMasking(glossMasking);
    }
    runtime->loadNow(kMirrorScene);
    // The reflections build up over frames (a tenth of each new frame goes in).
    for (int i = 0; i < 45; ++i) {
        frontEnd.handleEvents();
        runtime->frame();
        if (i < 44) {
            frontEnd.present();
        }
    }
    EXPECT_TRUE(frontEnd.capture(shot.image, &error)) << error;
    // To look at the two pictures: QUORVIK_TEST_SHOTS=folder.
    if (const char* folder = std::getenv("QUORVIK_TEST_SHOTS")) {
        const std::string path =
            std::string(folder) + (effects ? "/mirror-floor-on.png" : "/mirror-floor-off.png");
        EXPECT_TRUE(frontEnd.saveScreenshot(path, &error)) << error;
    }
    const Camera* camera = Camera::main(runtime->world());
    const Vec3 face{kBoxCentre.x, kBoxCentre.y, kBoxCentre.z - 0.5f};
    shot.box = camera->worldToScreenPoint(face);
    shot.mirror = camera->worldToScreenPoint({face.x, -face.y, face.z});
    runtime->shutdown();
    return shot;
}

// Drawn off screen: with the effect on, the floor below the box shows the box's bright mirror
// image; with post effects off it stays black there. The box itself looks the same either way.
TEST(ReflectionRender, MirrorFloorShowsTheBoxOnlyWithTheEffect) {
    const test::IgnoredDriverLeaks driver;
    const Shot on = render(true);
    const Shot off = render(false);
    ASSERT_EQ(on.image.width, 540);
    ASSERT_EQ(off.image.height, 960);
    ASSERT_LT(on.mirror.y, on.box.y) << "the mirror image lies below the box on screen";

    const double boxOn = brightness(on.image, on.box, 6);
    const double boxOff = brightness(off.image, off.box, 6);
    EXPECT_GT(boxOff, 150.0);
    EXPECT_NEAR(boxOn, boxOff, 12.0);

    const double floorOn = brightness(on.image, on.mirror, 6);
    const double floorOff = brightness(off.image, off.mirror, 6);
    EXPECT_LT(floorOff, 30.0) << "a black floor without reflections";
    EXPECT_GT(floorOn, floorOff + 60.0) << "the box's reflection";

    // Beside the box, where the mirror shows only the empty night, the floor stays dark.
    const Vec3 aside{on.mirror.x + 200.0f, on.mirror.y, 0.0f};
    EXPECT_LT(brightness(on.image, aside, 6), 30.0);
}

// A camera close over a glossy floor (the racer's over its road): with near surfaces solid the
// floor keeps its depth and mirrors the box; left fading, it is drawn without depth and the
// rays find nothing to hit.
TEST(ReflectionRender, CloseFloorMirrorsOnlyWhenNearSurfacesStaySolid) {
    const test::IgnoredDriverLeaks driver;
    const Shot solid = render(true, "screen_space_reflection", Eye::CloseSolid);
    const Shot solidOff = render(false, "screen_space_reflection", Eye::CloseSolid);
    const Shot fading = render(true, "screen_space_reflection", Eye::CloseFading);
    ASSERT_LT(solid.mirror.y, solid.box.y);
    EXPECT_GT(brightness(solid.image, solid.mirror, 6),
              brightness(solidOff.image, solidOff.mirror, 6) + 60.0);
    EXPECT_LT(brightness(fading.image, fading.mirror, 6), 30.0);
}

// The passes that matter on glossy surfaces only shade those (and a texel round them): the
// picture is the one that shading every pixel gives, the mirror image as bright, and nothing
// of the reflections missing along the floor's edges, whether the floor spans the picture or
// leaves most of it (where those passes are not drawn at all) round it.
TEST(ReflectionRender, ShadingOnlyGlossyPixelsGivesTheSamePicture) {
    const test::IgnoredDriverLeaks driver;
    for (const float floorScale : {kWideFloor, 1.0f}) {
        SCOPED_TRACE(floorScale);
        const Shot masked = render(true, "screen_space_reflection", Eye::Far, true, floorScale);
        const Shot everywhere =
            render(true, "screen_space_reflection", Eye::Far, false, floorScale);
        ASSERT_EQ(masked.image.rgba.size(), everywhere.image.rgba.size());
        EXPECT_NEAR(brightness(masked.image, masked.mirror, 6),
                    brightness(everywhere.image, everywhere.mirror, 6), 2.0);
        EXPECT_LT(test::differenceOf(masked.image, everywhere.image, 8).share(), 0.001);
        EXPECT_LT(test::differenceOf(masked.image, everywhere.image, 2).share(), 0.01);
    }
}

// A phone's context: GL ES 3.0 that may not draw float colour. The effect runs there and
// gives the desktop's picture, to the software renderer's precision.
TEST(ReflectionRender, EsContextWithoutFloatColourGivesTheSamePicture) {
    const test::IgnoredDriverLeaks driver;
    const Shot core = render(true);
    setenv("QUORVIK_GL", "es", 1);
    GlDialect::setFloatColourTargetsRefused(true);
    const Shot es = render(true);
    GlDialect::setFloatColourTargetsRefused(false);
    unsetenv("QUORVIK_GL");
    ASSERT_EQ(es.image.rgba.size(), core.image.rgba.size());
    EXPECT_NEAR(brightness(es.image, es.mirror, 6), brightness(core.image, core.mirror, 6), 2.0);
    const test::ImageDifference d = test::differenceOf(core.image, es.image, 2);
    std::cout << "mirror floor: largest difference " << d.largest << " levels, " << d.differing
              << " of " << d.pixels << " pixels by more than 2\n";
    EXPECT_LT(d.share(), 0.001);
}

// The world drawn at half the game area's size: the effect works at that size and its last
// pass enlarges the picture onto the whole game area, box and mirror image where they were.
// As the effect's quality steps down the mirror image stays; past the last step the effect is
// off and the floor stays black.
TEST(ReflectionRender, HalfScaleAndLowerQualityStillMirrorOverTheWholeArea) {
    const test::IgnoredDriverLeaks driver;
    const Shot full = render(true);
    const double floorOff = brightness(render(false).image, full.mirror, 6);
    for (int reduction = 0; reduction <= 2; ++reduction) {
        SCOPED_TRACE(reduction);
        const Shot half =
            render(true, "screen_space_reflection", Eye::Far, true, kWideFloor, 0.5f, reduction);
        ASSERT_EQ(half.image.rgba.size(), full.image.rgba.size());
        EXPECT_NEAR(brightness(half.image, half.box, 6), brightness(full.image, full.box, 6), 15.0);
        EXPECT_GT(brightness(half.image, half.mirror, 6), floorOff + 50.0);
        EXPECT_LT(test::differenceOf(full.image, half.image, 64).share(), 0.02)
            << "the same picture, only softer";
    }
    const Shot off = render(true, "screen_space_reflection", Eye::Far, true, kWideFloor, 0.5f,
                            PostEffectStage::kQualitySteps + 1);
    EXPECT_LT(brightness(off.image, off.mirror, 6), 30.0);
    EXPECT_GT(brightness(off.image, off.box, 6), 150.0);
}

// An effect without a shader draws nothing: the camera's picture still reaches the screen as
// it is, never a black or stale screen.
TEST(ReflectionRender, EffectWithoutAShaderPassesThePictureThrough) {
    const test::IgnoredDriverLeaks driver;
    const Shot none = render(true, "");
    const Shot off = render(false);
    EXPECT_NEAR(brightness(none.image, none.box, 6), brightness(off.image, off.box, 6), 2.0);
    EXPECT_NEAR(brightness(none.image, none.mirror, 6), brightness(off.image, off.mirror, 6), 2.0);
}

}  // namespace
}  // namespace quorvik
