/*
 * Holds the drawing size, which beginFrame() copies from the device's screen when a Device service
 * exists; otherwise the last accepted size stays.
 */
#include "platform/render/Viewport.h"

#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

Viewport::Viewport(int width, int height) {
    // A refused size leaves the member defaults in place, so Viewport(0, 500) is 1080 x 1920.
    setSize(width, height);
}

void Viewport::setSize(int width, int height) {
    // Both sides are checked before either is stored, so a refusal never changes just one.
    if (width < 1 || height < 1) {
        Log::errorf("Viewport size {} x {} refused: both sides need at least one pixel", width,
                    height);
        return;
    }
    width_ = width;
    height_ = height;
}

void Viewport::beginFrame(Runtime& runtime) {
    if (const Device* device = runtime.service<Device>()) {
        const Screen& screen = device->screen();
        if (screen.width() != width_ || screen.height() != height_) {
            setSize(screen.width(), screen.height());
        }
    }
}

Vec2 Viewport::sizeOf(const Runtime& runtime) {
    const Viewport* viewport = runtime.service<Viewport>();
    return viewport != nullptr ? viewport->size() : Vec2{kDefaultWidth, kDefaultHeight};
}

}  // namespace quorvik
