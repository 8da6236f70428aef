/*
 * Fits the canvas's buffer to its layout in apply(), which follow(), keep() and both browser
 * callbacks run. The buffer is compared with what the canvas has now, but the listener hears only
 * of a change from the last size stored, so undoing someone else's resize stays silent.
 */
#include "frontend/web/WebCanvasSize.h"

#include <algorithm>
#include <cmath>

namespace quorvik {

WebCanvasSize::WebCanvasSize(std::string canvas, double maxPixelRatio)
    : canvas_(std::move(canvas)), maxPixelRatio_(maxPixelRatio) {}

WebCanvasSize::~WebCanvasSize() {
    if (listener_) {
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
        emscripten_set_orientationchange_callback(nullptr, EM_FALSE, nullptr);
    }
}

void WebCanvasSize::follow(Listener listener) {
    // Stored before apply() runs, so the listener hears of the first size as well.
    listener_ = std::move(listener);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   &WebCanvasSize::onResize);
    emscripten_set_orientationchange_callback(this, EM_FALSE, &WebCanvasSize::onRotate);
    apply();
}

WebCanvasSize::Size WebCanvasSize::bufferFor(double cssWidth, double cssHeight, double pixelRatio,
                                             double cap) {
    // A layout of 360 x 640 at ratio 3 with a cap of 2 gives 720 x 1280. Ratios below 1 count as
    // 1, and so does a cap below 1, which keeps clamp's bounds in order.
    const double ratio = std::clamp(pixelRatio, 1.0, std::max(1.0, cap));
    Size size;
    size.cssWidth = cssWidth;
    size.cssHeight = cssHeight;
    size.pixelWidth = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    size.pixelHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    return size;
}

void WebCanvasSize::apply() {
    double width = 0.0;
    double height = 0.0;
    // While the canvas cannot be measured or has no area, the buffer and the last size stay as
    // they are.
    if (emscripten_get_element_css_size(canvas_.c_str(), &width, &height) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        width <= 0.0 || height <= 0.0) {
        return;
    }
    const Size size = bufferFor(width, height, emscripten_get_device_pixel_ratio(), maxPixelRatio_);
    int bufferWidth = 0;
    int bufferHeight = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &bufferWidth, &bufferHeight);
    // Setting a canvas's size clears it even when the size is the same, so it is set only when it
    // differs.
    if (bufferWidth != size.pixelWidth || bufferHeight != size.pixelHeight) {
        emscripten_set_canvas_element_size(canvas_.c_str(), size.pixelWidth, size.pixelHeight);
    }
    if (size == size_) {
        return;
    }
    size_ = size;
    if (listener_) {
        listener_(size_);
    }
}

// `self` is the pointer follow() registered; EM_FALSE leaves the event unconsumed.
EM_BOOL WebCanvasSize::onResize(int /*type*/, const EmscriptenUiEvent* /*event*/, void* self) {
    static_cast<WebCanvasSize*>(self)->apply();
    return EM_FALSE;
}

EM_BOOL WebCanvasSize::onRotate(int /*type*/, const EmscriptenOrientationChangeEvent* /*event*/,
                                void* self) {
    static_cast<WebCanvasSize*>(self)->apply();
    return EM_FALSE;
}

}  // namespace quorvik
