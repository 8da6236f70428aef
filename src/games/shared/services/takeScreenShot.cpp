/*
 * On the key press, asks the screen for a fixed size, names a capture after the size the screen
 * then reports and a saved counter, and advances that counter for the next file.
 */
#include "shared/services/takeScreenShot.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "shared/save/SavedValues.h"

namespace quorvik {

namespace {

constexpr const char* kNumberKey = "number";

}  // namespace

void takeScreenShot::describe(ClassInfo& c) {
    c.field("resolution", &takeScreenShot::resolution);
}

void takeScreenShot::onFrame() {
    const Input* input = runtime().service<Input>();
    if (input == nullptr || !input->keyDown("g")) {
        return;
    }
    Device* device = runtime().service<Device>();
    if (device == nullptr) {
        Log::warning("takeScreenShot: this run has no device services; no screenshot");
        return;
    }
    Screen& screen = device->screen();
    screen.requestResolution(kWidth, kHeight, false);
    resolution = std::to_string(screen.width()) + "X" + std::to_string(screen.height());
    const int number = SavedValues::getInt(kNumberKey);
    device->screenshots().capture("ScreenShot-" + resolution + "-" + std::to_string(number) +
                                  ".png");
    // The file takes the number before the increment: with 4 stored, the name ends in "-4.png" and
    // 5 is saved. At the largest int the counter stays put instead of overflowing, so later names
    // repeat that number.
    SavedValues::setInt(kNumberKey, saturatingAdd(number, 1));
}

}  // namespace quorvik
