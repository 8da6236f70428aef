#include "racer/content/RacerPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/content/PictureShapes.h"

namespace quorvik {

namespace {

float diamondDistance(Vec2 uv) {
    // A cut gem: a wide crown over a pointed pavilion.
    const std::vector<Vec2> points = {
        {0.5f, 0.92f}, {0.1f, 0.6f}, {0.25f, 0.38f}, {0.75f, 0.38f}, {0.9f, 0.6f}};
    return PictureShapes::polygonDistance({uv.x, 1.0f - uv.y}, points);
}

}  // namespace

Picture RacerPictures::road() {
    // Five lanes: solid edge lines, dashed lines between the lanes (one dash per repeat along
    // v), darker tyre tracks in each lane and a fine grain.
    return PictureShapes::paintEach(128, 128, [](Vec2 uv) {
        const float grain =
            PictureShapes::hash(std::floor(uv.x * 128.0f), std::floor(uv.y * 128.0f));
        float v = 0.34f + 0.06f * grain;
        const float lane = std::fmod(uv.x * 5.0f, 1.0f);
        v -= 0.04f * std::exp(-std::pow((lane - 0.32f) / 0.06f, 2.0f)) +
             0.04f * std::exp(-std::pow((lane - 0.68f) / 0.06f, 2.0f));
        float paint = 0.0f;
        for (float edge : {0.03f, 0.97f}) {
            paint =
                std::max(paint, PictureShapes::smoothstep(0.012f, 0.006f, std::abs(uv.x - edge)));
        }
        if (uv.y < 0.55f) {
            for (float line : {0.2f, 0.4f, 0.6f, 0.8f}) {
                paint = std::max(paint,
                                 PictureShapes::smoothstep(0.01f, 0.004f, std::abs(uv.x - line)));
            }
        }
        v = v + (0.95f - v) * paint;
        return Color(v, v, v * 1.02f, 1.0f);
    });
}

Picture RacerPictures::windows() {
    // A four by eight grid of windows over a plain wall; about half the windows are lit.
    return PictureShapes::paintEach(64, 128, [](Vec2 uv) {
        const float cx = uv.x * 4.0f;
        const float cy = uv.y * 8.0f;
        const float fx = cx - std::floor(cx);
        const float fy = cy - std::floor(cy);
        const bool glass = fx > 0.18f && fx < 0.82f && fy > 0.22f && fy < 0.8f;
        if (!glass) {
            return Color(0.55f, 0.55f, 0.58f, 1.0f);
        }
        const bool lit = PictureShapes::hash(std::floor(cx), std::floor(cy)) > 0.45f;
        return lit ? Color(1.0f, 0.86f, 0.55f, 1.0f) : Color(0.12f, 0.14f, 0.2f, 1.0f);
    });
}

Picture RacerPictures::skyline() {
    // Towers of different heights along the bottom, transparent sky above, a few lit windows.
    return PictureShapes::paintEach(256, 64, [](Vec2 uv) {
        const float column = std::floor(uv.x * 24.0f);
        const float height = 0.25f + 0.6f * PictureShapes::hash(column, 3.0f);
        const float fromBottom = 1.0f - uv.y;
        if (fromBottom > height) {
            return Color(0.0f, 0.0f, 0.0f, 0.0f);
        }
        const bool window =
            PictureShapes::hash(std::floor(uv.x * 96.0f), std::floor(uv.y * 40.0f)) > 0.8f;
        const float v = window ? 0.95f : 0.35f + 0.1f * PictureShapes::hash(column, 7.0f);
        return Color(v, v, v, 1.0f);
    });
}

Picture RacerPictures::pressedButton() {
    // The button face pushed in: darker at the top, lit along the bottom.
    constexpr int kSize = 96;
    constexpr float kRadius = 30.0f;
    Picture p = PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const float d = PictureShapes::tileDistance(uv, kSize, kSize, kRadius);
        float shade = 0.62f + 0.18f * uv.y;
        if (uv.y < 0.12f) {
            shade *= 0.7f;
        }
        Color c;
        PictureShapes::grey(shade, c, PictureShapes::coverage(d));
        return c;
    });
    p.border = 36;
    return p;
}

Picture RacerPictures::diamond() {
    constexpr int kSize = 128;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const float d = diamondDistance(uv) * kSize;
        const float facet =
            0.75f + 0.25f * std::sin((uv.x * 3.0f + uv.y * 2.0f) * PictureShapes::kPi);
        return Color(0.45f * facet, 0.85f * facet, 1.0f, PictureShapes::coverage(d));
    });
}

Picture RacerPictures::choice(bool diamonds, bool selected) {
    // A reward choice: a rounded tile with the heart or the gem on it; the chosen one glows
    // with a bright rim.
    constexpr int kSize = 160;
    return PictureShapes::paintEach(kSize, kSize, [diamonds, selected](Vec2 uv) {
        const Vec2 px{(uv.x - 0.5f) * kSize, (uv.y - 0.5f) * kSize};
        const float tile = PictureShapes::roundedBoxDistance(
            px, {kSize * 0.5f - 2.0f, kSize * 0.5f - 2.0f}, 28.0f);
        Color c = selected ? Color(0.2f, 0.35f, 0.75f) : Color(0.16f, 0.18f, 0.3f);
        if (tile > -8.0f && selected) {
            c = Color(1.0f, 0.84f, 0.16f);
        }
        const Vec2 icon{(uv.x - 0.5f) * 1.6f + 0.5f, (uv.y - 0.5f) * 1.6f + 0.5f};
        float shape = 0.0f;
        if (diamonds) {
            shape = PictureShapes::coverage(diamondDistance(icon) * kSize / 1.6f);
            c = Color::lerp(c, Color(0.45f, 0.85f, 1.0f), shape);
        } else {
            const Vec2 p{(icon.x - 0.5f) * 1.35f, (0.92f - icon.y) * 1.35f};
            shape = PictureShapes::coverage(PictureShapes::heartDistance(p) * kSize / 2.2f);
            c = Color::lerp(c, Color(1.0f, 0.3f, 0.35f), shape);
        }
        c.a = PictureShapes::coverage(tile);
        return c;
    });
}

Picture RacerPictures::chest() {
    // A treasure chest: a wooden box with a curved lid, gold bands and a lock.
    constexpr int kW = 160;
    constexpr int kH = 128;
    return PictureShapes::paintEach(kW, kH, [](Vec2 uv) {
        const Vec2 px{(uv.x - 0.5f) * kW, (uv.y - 0.5f) * kH};
        const float box =
            PictureShapes::roundedBoxDistance(px - Vec2{0.0f, 18.0f}, {70.0f, 40.0f}, 8.0f);
        const float lid =
            PictureShapes::roundedBoxDistance(px - Vec2{0.0f, -30.0f}, {72.0f, 24.0f}, 22.0f);
        const float body = std::min(box, lid);
        Color c(0.55f, 0.3f, 0.12f);
        if (std::abs(px.x + 40.0f) < 7.0f || std::abs(px.x - 40.0f) < 7.0f ||
            std::abs(px.y + 8.0f) < 5.0f) {
            c = Color(1.0f, 0.8f, 0.2f);
        }
        if ((px - Vec2{0.0f, 4.0f}).length() < 11.0f) {
            c = Color(1.0f, 0.9f, 0.45f);
        }
        c.a = PictureShapes::coverage(body);
        return c;
    });
}

}  // namespace quorvik
