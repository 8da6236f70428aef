/*
 * Runs the title panel: a press lights the button under the pointer and a release carries out its
 * action, unless the pointer was being dragged. The drag flag passes from one frame to the next,
 * written in onAfterUpdates and read by onFrame. The back key takes the same quit path as the Quit
 * button.
 */
#include "racer/menu/MainMen.h"

#include <array>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"

#include "platform/core/ClassInfo.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/StorePages.h"

namespace quorvik {

namespace {
// The order must match menuButtonRenders, since press uses the index found here to pick the
// renderer.
constexpr std::array<const char*, 5> kButtons = {"Play", "Store", "more", "RateUs", "Quit"};
}  // namespace

void MainMen::describe(ClassInfo& c) {
    c.field("uiCamera", &MainMen::uiCamera)
        .field("menuButtonRenders", &MainMen::menuButtonRenders)
        .field("buttonTexture", &MainMen::buttonTexture)
        .field("hit", &MainMen::hit)
        .field("storeObject", &MainMen::storeObject)
        .field("BIKESelection", &MainMen::BIKESelection)
        .field("reviewUrls", &MainMen::reviewUrls)
        .field("MoreUrls", &MainMen::MoreUrls)
        .field("isDrag", &MainMen::isDrag);
}

void MainMen::onEnabled() {
    touch_.enabled(*this);
}

void MainMen::onFrame() {
    if (touch_.pressed(*this)) {
        press(PanelTouch::hitName(*this, uiCamera));
    }
    // isDrag still holds the previous frame's value here, because it is rewritten after the
    // updates.
    if (touch_.released(*this) && !isDrag) {
        release(PanelTouch::hitName(*this, uiCamera));
    }
    const Input* input = runtime().service<Input>();
    if (input != nullptr && touch_.settled(*this) && input->keyUp("back")) {
        quit();
    }
}

void MainMen::onAfterUpdates() {
    // What the release of the next frame sees: whether the pointer moved while held.
    const Input* input = runtime().service<Input>();
    // Movement in the frame of the press itself does not count. The flag covers one frame, not the
    // whole touch: if the pointer moves in frame 10, rests in frame 11 and is released in frame
    // 12, isDrag is false and the release acts as a click.
    isDrag = input != nullptr && input->pointerHeld() && !input->pointerDown() &&
             (input->pointerDelta().x != 0.0f || input->pointerDelta().y != 0.0f);
}

void MainMen::press(const std::string& name) {
    if (name.empty()) {
        return;
    }
    hit = name;
    PanelTouch::clickSound(*this);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (name == kButtons[i] && i < menuButtonRenders.size()) {
            PanelTouch::setTexture(menuButtonRenders[i], buttonTexture, 1);
        }
    }
}

void MainMen::release(const std::string& name) {
    // Reset before the name is checked, so that a release beside the buttons also clears the
    // pressed look.
    PanelTouch::setTextures(menuButtonRenders, buttonTexture, 0);
    if (name.empty()) {
        return;
    }
    hit = name;
    if (name == "Play") {
        PanelTouch::moveTo(*this, BIKESelection);
    } else if (name == "Store") {
        PanelTouch::moveTo(*this, storeObject);
    } else if (name == "more" || name == "RateUs") {
        StorePages::open(runtime(), BuildSettings::kRacerPublisherPage);
    } else if (name == "Quit") {
        quit();
    }
}

void MainMen::quit() {
    // Without a device service, quitting does nothing.
    if (Device* device = runtime().service<Device>()) {
        device->quit();
    }
}

}  // namespace quorvik
