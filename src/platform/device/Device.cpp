/*
 * Ties the device services to the runtime's frame hooks, which finish pending work at the frame's
 * start and write captures at its end.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

Device::Device(Runtime& runtime, std::filesystem::path dataFolder) : runtime_(runtime) {
    screenshots_.setDataFolder(std::move(dataFolder));
}

void Device::quit() {
    if (!quitRequested_) {
        Log::debug("Quit requested");
    }
    // Repeated calls log once but still forward the request.
    quitRequested_ = true;
    runtime_.requestQuit();
}

void Device::vibrate() {
    ++vibrateCount_;
}

void Device::beginFrame(Runtime& runtime) {
    clock_.advance(runtime.time().unscaledFrameTime());
    screen_.applyPending();
    // Reachability is read here, when requests complete, not when they were made.
    web_.completePending(internetReachable_);
}

void Device::endFrame(Runtime&) {
    screenshots_.writePending(screen_);
}

}  // namespace quorvik
