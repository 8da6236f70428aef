/*
 * Moves from the splash to the drop menu by two routes that both end in loadMenuLevel: a delayed
 * call set up at start and a touch polled each frame. The back key leaves the app instead.
 */
#include "drop/menu/SpalshScreen.h"

#include "platform/core/ClassInfo.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

namespace {
constexpr float kMenuDelay = 2.0f;
constexpr float kLogoFadeSeconds = 1.0f;
}  // namespace

void SpalshScreen::describe(ClassInfo& c) {
    // The op name is the text that onStarted passes to callLater, so the two have to change
    // together.
    c.field("logo", &SpalshScreen::logo).op("loadMenuLevel", &SpalshScreen::loadMenuLevel);
}

void SpalshScreen::onStarted() {
    callLater("loadMenuLevel", kMenuDelay);
    if (SceneObject* l = logo.get()) {
        Tweens::run(TweenRequest::fadeAlpha(*l, 1.0f, kLogoFadeSeconds));
    }
    if (Device* device = runtime().service<Device>()) {
        device->setNeverSleep(true);
    }
}

void SpalshScreen::onFrame() {
    const Input* input = runtime().service<Input>();
    if (input == nullptr) {
        return;
    }
    // Held tests on purpose: every frame of a touch asks for the menu again.
    if (input->pointerHeld()) {
        loadMenuLevel();
    }
    // Tested apart from the touch, so a frame with both held asks for the menu and for the quit.
    if (input->keyHeld("back")) {
        if (Device* device = runtime().service<Device>()) {
            device->quit();
        }
    }
}

void SpalshScreen::loadMenuLevel() {
    scenes().load(GameScenes::kDropMenu);
}

}  // namespace quorvik
