#include "drop/menu/QuitPrompt.h"

#include "drop/GameData.h"
#include "drop/menu/MenuElements.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

namespace {

constexpr float kPopupTime = 0.3f;

}  // namespace

void QuitPrompt::open(const Handle<SceneObject>& titleParticles) {
    // The back key opens it twice in one press (the page name it writes is dispatched too);
    // the second request replaces the first, so the prompt still ends fully open.
    GameData::currentScene() = "NotEnoughPopUp";
    MenuElements::setActive(titleParticles, false);
    MenuElements::scaleTo(tweenExitBg, Vec3::one(), kPopupTime, "easeInOutBounce");
}

void QuitPrompt::close(const Handle<SceneObject>& titleParticles) {
    MenuElements::setActive(titleParticles, true);
    MenuElements::scaleTo(tweenExitBg, Vec3::zero(), kPopupTime, "linear");
}

void QuitPrompt::quitApp(Runtime& runtime) {
    if (Device* device = runtime.service<Device>()) {
        device->quit();
    }
}

}  // namespace quorvik
