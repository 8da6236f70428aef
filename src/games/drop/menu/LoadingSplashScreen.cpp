/*
 * Runs a timed splash: start sets the page name and a delayed call, each frame advances the bar
 * and backdrop, and the delayed call runs the ad chain and loads the menu scene. Bar and delay
 * share splashScreenTime, so a bar that starts empty fills about when the scene changes.
 */
#include "drop/menu/LoadingSplashScreen.h"

#include "drop/menu/TubeBackdrop.h"
#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/AdChains.h"
#include "shared/services/SceneAds.h"

namespace quorvik {

void LoadingSplashScreen::describe(ClassInfo& c) {
    c.field("splashScreenTime", &LoadingSplashScreen::splashScreenTime)
        .field("loadingProgress", &LoadingSplashScreen::loadingProgress)
        .field("platformRotateSpeed", &LoadingSplashScreen::platformRotateSpeed)
        .field("circle_Tube", &LoadingSplashScreen::circle_Tube)
        .field("uv", &LoadingSplashScreen::uv)
        .op("DisableSplashScreen", &LoadingSplashScreen::DisableSplashScreen);
}

void LoadingSplashScreen::onStarted() {
    // MainMenu::onStarted compares against this exact string to decide whether to run its opening
    // ad.
    SceneAds::currenPage = "splashscreen";
    callLater("DisableSplashScreen", splashScreenTime);
}

void LoadingSplashScreen::onFrame() {
    if (Image* bar = loadingProgress.get(); bar != nullptr && splashScreenTime > 0.0f) {
        // A 0.03 second frame of a 3 second splash adds 0.01. The check above prevents division by
        // zero.
        bar->setFillAmount(bar->fillAmount() + time().frameTime() / splashScreenTime);
    }
    TubeBackdrop::step(circle_Tube.get(), platformRotateSpeed, time().frameTime(), uv);
}

void LoadingSplashScreen::DisableSplashScreen() {
    AdChains::chainA(runtime());
    scenes().load(GameScenes::kDropMenu);
}

}  // namespace quorvik
