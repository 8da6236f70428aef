#pragma once

#include <emscripten/html5.h>

#include <optional>

#include "platform/math/Vec3.h"

namespace quorvik {

// The phone's tilt from the browser's device orientation events, as the accelerometer reads
// it: gravity in g along the device's axes (x to the right, y up the screen, z out of it), so
// a phone lying face up reads (0, 0, -1) and one tipped onto its right edge reads +x, the
// side the arrow keys tilt on the desktop.
class WebTilt {
  public:
    WebTilt();
    WebTilt(const WebTilt&) = delete;
    WebTilt& operator=(const WebTilt&) = delete;
    ~WebTilt();

    // The latest reading since the last call, if one came.
    std::optional<Vec3> take();

    // Gravity for an orientation of `beta` degrees about x (front to back) and `gamma` degrees
    // about y (left to right), as the browser reports them.
    static Vec3 gravity(double beta, double gamma);

  private:
    static EM_BOOL onOrientation(int type, const EmscriptenDeviceOrientationEvent* event,
                                 void* self);

    std::optional<Vec3> latest_;
};

}  // namespace quorvik
