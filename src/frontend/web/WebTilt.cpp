#include "frontend/web/WebTilt.h"

#include <cmath>
#include <numbers>

namespace quorvik {

WebTilt::WebTilt() {
    emscripten_set_deviceorientation_callback(this, EM_FALSE, &WebTilt::onOrientation);
}

WebTilt::~WebTilt() {
    emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, nullptr);
}

std::optional<Vec3> WebTilt::take() {
    std::optional<Vec3> reading;
    reading.swap(latest_);
    return reading;
}

Vec3 WebTilt::gravity(double beta, double gamma) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double b = beta * kRadians;
    const double g = gamma * kRadians;
    return {static_cast<float>(std::cos(b) * std::sin(g)), static_cast<float>(-std::sin(b)),
            static_cast<float>(-std::cos(b) * std::cos(g))};
}

EM_BOOL WebTilt::onOrientation(int /*type*/, const EmscriptenDeviceOrientationEvent* event,
                               void* self) {
    // A desktop browser without the sensor sends one event with no angles, which arrives as
    // zeros; it must not undo the arrow keys' tilt.
    if (event->alpha == 0.0 && event->beta == 0.0 && event->gamma == 0.0) {
        return EM_FALSE;
    }
    static_cast<WebTilt*>(self)->latest_ = gravity(event->beta, event->gamma);
    return EM_FALSE;
}

}  // namespace quorvik
