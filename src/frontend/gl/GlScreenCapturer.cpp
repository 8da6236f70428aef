/*
 * Reads the game area of the back buffer into a top-down, opaque RGBA image. It needs the window's
 * frame buffer bound for reading and a finished frame not yet swapped, since a swap leaves the
 * back buffer undefined.
 */
#include "frontend/gl/GlScreenCapturer.h"

#include <algorithm>

#include "frontend/Window.h"
#include "frontend/gl/GlApi.h"

namespace quorvik {

bool GlScreenCapturer::capture(int /*screenWidth*/, int /*screenHeight*/, CapturedImage& image,
                               std::string* error) {
    const Letterbox area = window_.gameArea();
    image.width = area.width;
    image.height = area.height;
    image.rgba.assign(static_cast<std::size_t>(area.width) * area.height * 4, 0);
    // Drains older errors, so the check below speaks for this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadBuffer(GL_BACK);
    // Packs rows without padding, as the buffer is sized: at width 3 an alignment of 8 would
    // stretch 12-byte rows to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        if (error != nullptr) {
            *error = "reading the frame back failed (GL error " + std::to_string(e) + ")";
        }
        return false;
    }
    // GL's rows run from the bottom; a captured image's from the top.
    const std::size_t row = static_cast<std::size_t>(area.width) * 4;
    // With 5 rows, 0 swaps with 4 and 1 with 3; the middle one stays.
    for (int y = 0; y < area.height / 2; ++y) {
        std::swap_ranges(
            image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
            image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
            image.rgba.begin() + static_cast<std::ptrdiff_t>((area.height - 1 - y) * row));
    }
    // The frame has no meaningful alpha: a screenshot is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return true;
}

}  // namespace quorvik
