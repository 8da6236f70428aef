/*
 * Scales the catalogue's icon picture to a square of RGBA pixels. paint() splits each icon pixel
 * into a 3 x 3 grid of points, maps each point into the picture, reads it there with the bilinear
 * sample() and stores the mean. Colour and alpha go through the same steps, channel by channel.
 */
#include "frontend/gl/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ContentCatalog.h"

namespace quorvik {

namespace {

// One channel of `picture` at (x, y) in its own pixels, blended from the four around it.
float sample(const Picture& picture, float x, float y, int channel) {
    // Whole coordinates are pixel centres here. Beyond an edge the indexes and fractions are
    // clamped, so x = -0.33 reads column 0 alone.
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, picture.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, picture.height - 1);
    const int x1 = std::min(x0 + 1, picture.width - 1);
    const int y1 = std::min(y0 + 1, picture.height - 1);
    const float fx = std::clamp(x - static_cast<float>(x0), 0.0f, 1.0f);
    const float fy = std::clamp(y - static_cast<float>(y0), 0.0f, 1.0f);
    auto at = [&](int px, int py) {
        return static_cast<float>(
            picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * 4 + channel]);
    };
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace

CapturedImage AppIcon::paint(int size) {
    CapturedImage icon;
    const ContentCatalog& catalog = ContentCatalog::shared();
    const auto picture = catalog.paint(catalog.iconPicture());
    // No picture from the catalogue gives the same empty image as an unusable size.
    if (size <= 0 || !picture || picture->width <= 0 || picture->height <= 0) {
        return icon;
    }
    icon.width = size;
    icon.height = size;
    icon.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    // Averaging a few samples a pixel keeps a shrunken logo free of jagged edges.
    constexpr int kSamples = 3;
    // Each axis has its own step, so a picture that is not square is stretched to fill the icon.
    const float step = static_cast<float>(picture->width) / static_cast<float>(size);
    const float stepY = static_cast<float>(picture->height) / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (int c = 0; c < 4; ++c) {
                float sum = 0.0f;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Shrinking 300 pixels to 100 makes the step 3: x = 0 and sx = 1 give u =
                        // 1.5, and half a pixel less is column 1, the middle of the first three.
                        const float u = (static_cast<float>(x) + (sx + 0.5f) / kSamples) * step;
                        const float v = (static_cast<float>(y) + (sy + 0.5f) / kSamples) * stepY;
                        sum += sample(*picture, u - 0.5f, v - 0.5f, c);
                    }
                }
                icon.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(sum / (kSamples * kSamples)));
            }
        }
    }
    return icon;
}

}  // namespace quorvik
