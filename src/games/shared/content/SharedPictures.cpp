/*
 * Paints the pictures pixel by pixel: PictureShapes::paintEach calls a lambda with a pixel's uv
 * and takes back its colour. Most shapes are signed distances, negative inside, which coverage
 * turns into alpha or a blend. What is the same for all pixels, such as star points and rings, is
 * worked out before the painting starts.
 */
#include "shared/content/SharedPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/content/PictureShapes.h"

namespace quorvik {

Picture SharedPictures::glowGradient() {
    return PictureShapes::paintEach(4, 128, [](Vec2 uv) {
        // A bell curve over v: the brightness is 1.0 in the middle, about 0.42 at v = 0.66 and
        // close to 0.08 at both ends, so the ends match when the picture repeats.
        const float d = (uv.y - 0.5f) / 0.16f;
        Color c;
        PictureShapes::grey(0.08f + 0.92f * std::exp(-d * d), c, 1.0f);
        return c;
    });
}

Picture SharedPictures::heart() {
    constexpr int kSize = 128;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{(uv.x - 0.5f) * 1.35f, (0.92f - uv.y) * 1.35f};
        // The shape's 1.35 units span 128 pixels, so this scales the distance to pixels, in which
        // the darker rim below is 3 wide.
        const float d = PictureShapes::heartDistance(p) * kSize / 1.35f;
        const float light =
            0.82f + 0.18f * (1.0f - uv.y) +
            0.3f * std::exp(-((uv.x - 0.33f) * (uv.x - 0.33f) + (uv.y - 0.3f) * (uv.y - 0.3f)) /
                            0.004f);
        Color c;
        PictureShapes::grey(std::min(light, 1.0f) * (d > -3.0f ? 0.75f : 1.0f), c,
                            PictureShapes::coverage(d));
        return c;
    });
}

Picture SharedPictures::star(bool filled) {
    constexpr int kSize = 128;
    const std::vector<Vec2> points = PictureShapes::starPoints({0.5f, 0.53f}, 0.47f, 0.2f);
    return PictureShapes::paintEach(kSize, kSize, [&points, filled](Vec2 uv) {
        const float d = PictureShapes::polygonDistance(uv, points) * kSize;
        // The outline is the band where d lies between -8 and 0: d = -4 gives -4, its middle,
        // while 0 and -8 both give 0, its edges.
        const float shape = filled ? d : std::abs(d + 4.0f) - 4.0f;
        Color c;
        PictureShapes::grey(filled ? 0.85f + 0.15f * (1.0f - uv.y) : 0.9f, c,
                            PictureShapes::coverage(shape));
        return c;
    });
}

Picture SharedPictures::dropArtwork(int width, int height) {
    // The drop game's picture: a night-blue tube seen from above, glowing rings with gaps
    // shrinking into the distance, and the ball falling through the middle; round corners.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The rings' sizes and colours, worked out once rather than per pixel (the hub's tile and
    // the first loading screen's logo wait for this picture).
    struct Ring {
        float radius;
        float width;
        Color glow;
    };
    std::array<Ring, 4> rings{};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const auto ring = static_cast<float>(i);
        // The radii shrink 0.44, 0.27, 0.17, 0.10, and the widths by 0.7 a step.
        rings[i] = {0.44f * std::pow(0.62f, ring), 0.035f * std::pow(0.7f, ring),
                    PictureShapes::hsv(0.52f + 0.12f * ring, 0.8f, 1.0f)};
    }
    return PictureShapes::paintEach(width, height, [aspect, width, height, &rings](Vec2 uv) {
        // The shorter side spans -0.5 to 0.5 and the longer one more, so the rings stay round: at
        // aspect 2, x runs from -1 to 1.
        const Vec2 p{(uv.x - 0.5f) * std::max(aspect, 1.0f),
                     (uv.y - 0.5f) / std::min(aspect, 1.0f)};
        const float r = p.length();
        const float angle = std::atan2(p.y, p.x);
        Color c = Color::lerp(Color(0.02f, 0.03f, 0.12f), Color(0.1f, 0.2f, 0.5f), r * 1.6f);
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const Ring& ring = rings[i];
            // Three gaps a ring, and the shift of 1.7 per ring keeps them from lining up.
            const bool gap = std::sin(angle * 3.0f + static_cast<float>(i) * 1.7f) > 0.55f;
            const float on =
                gap ? 0.0f : PictureShapes::smoothstep(ring.width, 0.0f, std::abs(r - ring.radius));
            c = Color::lerp(c, ring.glow, on);
        }
        const float ball = (p - Vec2{0.06f, -0.04f}).length() - 0.07f;
        c = Color::lerp(c, Color(1.0f, 0.93f, 0.5f), PictureShapes::coverage(ball * 256.0f));
        c.a = PictureShapes::coverage(PictureShapes::tileDistance(
            uv, static_cast<float>(width), static_cast<float>(height), 18.0f));
        return c;
    });
}

}  // namespace quorvik
