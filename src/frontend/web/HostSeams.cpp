/*
 * Gives the game its browser side. input() wraps the window's source, plugInto() hands the
 * services their browser parts and starts the canvas sizing, and afterFrame() runs after each
 * frame to hold the buffer's size and pass screenshots on. A service the runtime does not have is
 * skipped.
 */
#include "frontend/HostSeams.h"

#include "frontend/web/WebAddressOpener.h"
#include "frontend/web/WebCanvasSize.h"
#include "frontend/web/WebInputSource.h"
#include "frontend/web/WebScreenshotDownloads.h"
#include "frontend/web/WebShareSheet.h"
#include "frontend/web/WebStoreFlush.h"
#include "platform/bridge/PhoneBridge.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

// Lives on the heap at a fixed address, which matters because follow() registers the canvas
// object's own pointer with the browser.
struct HostSeams::Impl {
    WebCanvasSize canvas;
    WebScreenshotDownloads downloads;
};

HostSeams::HostSeams() : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr can delete Impl only where its type is complete.
HostSeams::~HostSeams() = default;

std::unique_ptr<InputSource> HostSeams::input(std::unique_ptr<InputSource> window) {
    return std::make_unique<WebInputSource>(std::move(window));
}

void HostSeams::plugInto(Runtime& runtime) {
    if (auto* device = runtime.service<Device>()) {
        device->addresses().setOpener(std::make_unique<WebAddressOpener>());
    }
    if (auto* bridge = runtime.service<PhoneBridge>()) {
        bridge->setClipboard(std::make_unique<WebShareSheet>("Quorvik"));
    }
    WebStoreFlush::attach(runtime.store());
    // The window follows the canvas's buffer through SDL's own resize events.
    impl_->canvas.follow([](const WebCanvasSize::Size&) {});
}

void HostSeams::afterFrame(Runtime& runtime) {
    impl_->canvas.keep();
    if (const auto* device = runtime.service<Device>()) {
        impl_->downloads.afterFrame(device->screenshots());
    }
}

}  // namespace quorvik
