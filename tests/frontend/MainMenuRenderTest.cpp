#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/AppRuntime.h"
#include "drop/GameData.h"
#include "drop/menu/MainMenu.h"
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

// The menu drawn offscreen in a 540 x 960 window, page by page. With QUORVIK_SHOT_DIR set the
// pictures are kept there as PNG files, to look at.
class MainMenuRender : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime = test::offscreenRuntime();
        std::string error;
        ASSERT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
        runtime->loadNow(0);
        runtime->scenes().load("MainMenu");
        run(4.0f);
        ASSERT_TRUE(MainMenu::instance());
    }
    void TearDown() override { runtime->shutdown(); }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            ASSERT_TRUE(frontEnd.handleEvents());
            runtime->frame();
            frontEnd.present();
        }
    }
    CapturedImage shot(const std::string& name) {
        EXPECT_TRUE(frontEnd.handleEvents());
        runtime->frame();
        CapturedImage image;
        std::string error;
        EXPECT_TRUE(frontEnd.capture(image, &error)) << error;
        if (const char* dir = std::getenv("QUORVIK_SHOT_DIR")) {
            EXPECT_TRUE(frontEnd.saveScreenshot(std::string(dir) + "/" + name + ".png", &error))
                << error;
        }
        frontEnd.present();
        return image;
    }

    const test::IgnoredDriverLeaks driver;
    FrontEnd frontEnd;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(MainMenuRender, EveryPageComesOnScreen) {
    // The main page: the green Play button in the middle.
    CapturedImage main = shot("menu_main");
    const Rgb play = averageOf(main, 240, 440, 300, 480);
    EXPECT_GT(play.g, play.r + 60);
    EXPECT_GT(play.g, play.b + 40);

    // The drop-down comes down under the top banners: its gold rate button shows.
    MainMenu::instance()->OnClickDropDown();
    run(1.0f);
    const Rgb rate = averageOf(shot("menu_dropdown"), 180, 88, 210, 98);
    EXPECT_GT(rate.r, rate.b + 80);
    MainMenu::instance()->OnClickDropDown();
    run(1.0f);

    // The character page on a locked character: its red model and the price plate.
    MainMenu::instance()->OnClickPlayerSelection();
    run(3.5f);
    MainMenu::instance()->right();
    run(0.2f);
    CapturedImage characters = shot("menu_characters_locked");
    const Rgb model = averageOf(characters, 255, 360, 285, 390);
    EXPECT_GT(model.r, model.b + 60);

    // The options page: both switches on, green.
    MainMenu::instance()->OnclickBackFromPlayerSelection();
    run(4.0f);
    MainMenu::instance()->OnClickOptions();
    run(3.5f);
    shot("menu_options");

    // The quit prompt over the main page darkens what lies around its panel.
    MainMenu::instance()->OnClickBackFromOptions();
    run(4.0f);
    const Rgb before = averageOf(shot("menu_main_again"), 10, 600, 60, 640);
    MainMenu::instance()->TweenAreYouSurePage();
    run(0.5f);
    const Rgb after = averageOf(shot("menu_quit_prompt"), 10, 600, 60, 640);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);
}

}  // namespace
}  // namespace quorvik
