/*
 * Holds accepted size requests back until applyPending, which passes the latest to the handler or,
 * without one, straight to setSize. requests_ keeps each accepted request, even one that a later
 * request replaced before it took effect.
 */
#include "platform/device/Screen.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

void Screen::requestResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::errorf("Resolution {} x {} refused: width and height must be positive", width, height);
        return;
    }
    const ResolutionRequest request{width, height, fullScreen};
    requests_.push_back(request);
    // Only the last request of a frame matters, as on the phone.
    pending_ = request;
}

void Screen::setSize(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        return;
    }
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
}

void Screen::applyPending() {
    if (!pending_) {
        return;
    }
    // Copied and cleared before the handler runs, so a request made from inside the handler stays
    // pending for the next call instead of being wiped.
    const ResolutionRequest request = *pending_;
    pending_.reset();
    if (handler_) {
        handler_(request);
    } else {
        setSize(request.width, request.height, request.fullScreen);
    }
}

Vec2 Screen::sizeOf(const Runtime& runtime) {
    const Device* device = runtime.service<Device>();
    return device != nullptr ? device->screen().size() : Vec2{kDefaultWidth, kDefaultHeight};
}

}  // namespace quorvik
