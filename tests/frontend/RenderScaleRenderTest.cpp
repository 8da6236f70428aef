#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drop/menu/MainMenu.h"
#include "frontend/FrontEnd.h"
#include "frontend/gl/SceneDrawer.h"
#include "platform/device/CapturedImage.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/ImageDifference.h"
#include "support/OffscreenWindow.h"

namespace quorvik {
namespace {

// The drop game's menu in a 540 x 960 window drawn off screen with the world at `scale`,
// after the main page has slid in. With QUORVIK_SHOT_DIR set the pictures are kept there.
class ScaledMenu {
  public:
    explicit ScaledMenu(float scale) {
        runtime_ = test::offscreenRuntime();
        FrontEnd::Options options = test::offscreenOptions();
        options.renderScale = scale;
        std::string error;
        EXPECT_TRUE(frontEnd_.open(*runtime_, options, &error)) << error;
        runtime_->loadNow(0);
        runtime_->scenes().load("MainMenu");
        for (int i = 0; i < 240; ++i) {
            frontEnd_.handleEvents();
            runtime_->frame();
            frontEnd_.present();
        }
        EXPECT_TRUE(MainMenu::instance);
    }
    ~ScaledMenu() { runtime_->shutdown(); }

    SceneDrawer& drawer() { return *runtime_->service<SceneDrawer>(); }

    // The same frame drawn again (the world standing still), as the player would see it.
    CapturedImage still(const std::string& name) {
        drawer().render(*runtime_);
        CapturedImage image;
        std::string error;
        EXPECT_TRUE(frontEnd_.capture(image, &error)) << error;
        if (const char* dir = std::getenv("QUORVIK_SHOT_DIR")) {
            EXPECT_TRUE(frontEnd_.saveScreenshot(std::string(dir) + "/" + name + ".png", &error))
                << error;
        }
        frontEnd_.present();
        return image;
    }
    // The UI alone: no camera draws, so the world is black.
    CapturedImage uiAlone(const std::string& name) {
        for (Camera* camera : runtime_->world().findComponents<Camera>()) {
            camera->setEnabled(false);
        }
        return still(name);
    }

  private:
    FrontEnd frontEnd_;
    std::unique_ptr<Runtime> runtime_;
};

bool samePixels(const CapturedImage& a, const CapturedImage& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            for (std::size_t c = 0; c < 4; ++c) {
                if (a.rgba[i + c] != b.rgba[i + c]) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::size_t litPixels(const CapturedImage& image) {
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        lit += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 24 ? 1 : 0;
    }
    return lit;
}

struct MenuShots {
    CapturedImage scene;
    CapturedImage ui;
};

// One window at a time: a window's GL objects mean nothing in another's context.
MenuShots menuAt(float scale) {
    ScaledMenu menu(scale);
    const std::string name = "scale_" + std::to_string(scale).substr(0, 3) + "_menu";
    MenuShots shots;
    shots.scene = menu.still(name);
    shots.ui = menu.uiAlone(name + "_ui");
    return shots;
}

// Only the world is drawn smaller: every text and button of a menu page is the same pixel for
// pixel at half scale as at full scale, while the 3D scene behind them is drawn softer.
TEST(RenderScaleRender, TheUiIsTheSameAtHalfScale) {
    const test::IgnoredDriverLeaks driver;
    const MenuShots full = menuAt(1.0f);
    const MenuShots half = menuAt(0.5f);
    ASSERT_EQ(full.scene.width, 540);
    ASSERT_EQ(half.scene.rgba.size(), full.scene.rgba.size());
    EXPECT_GT(test::differenceOf(full.scene, half.scene, 1).differing, 999u)
        << "the world is drawn at half the size, so softer: "
        << test::differenceOf(full.scene, half.scene, 1).differing;
    // Inside the green Play button, drawn over the world and hiding it.
    EXPECT_TRUE(samePixels(full.scene, half.scene, 240, 440, 300, 480));

    EXPECT_GT(litPixels(full.ui), 20000u) << "the page's texts and buttons are there";
    EXPECT_EQ(full.ui.rgba, half.ui.rgba) << "every pixel of the UI is the same";
}

// Back at scale 1 after frames at half scale, the window draws exactly what it drew before:
// nothing of the smaller picture's way of drawing stays behind. (The menu's sparkles move on
// with every frame drawn, so both windows draw as many.)
TEST(RenderScaleRender, BackAtFullScaleThePictureIsAsBefore) {
    const test::IgnoredDriverLeaks driver;
    CapturedImage throughout;
    {
        ScaledMenu menu(1.0f);
        for (int i = 0; i < 3; ++i) {
            menu.still("scale_1_throughout");
        }
        throughout = menu.still("scale_1_throughout");
    }
    ScaledMenu menu(1.0f);
    menu.drawer().setRenderScale(0.5f);
    const CapturedImage smaller = menu.still("scale_0.5_between");
    menu.still("scale_0.5_between");
    menu.still("scale_0.5_between");
    menu.drawer().setRenderScale(1.0f);
    const CapturedImage after = menu.still("scale_1_after");
    EXPECT_NE(smaller.rgba, throughout.rgba);
    EXPECT_EQ(after.rgba, throughout.rgba);
}

}  // namespace
}  // namespace quorvik
