#include "drop/content/DropPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/content/PictureShapes.h"

namespace quorvik {

Picture DropPictures::stripes() {
    // Two bright diagonal bands per repeat with soft edges, over a mid grey.
    return PictureShapes::paintEach(64, 64, [](Vec2 uv) {
        const float band = 0.5f + 0.5f * std::sin(2.0f * PictureShapes::kPi * (uv.x + uv.y) * 2.0f);
        Color c;
        PictureShapes::grey(0.45f + 0.55f * PictureShapes::smoothstep(0.55f, 0.8f, band), c, 1.0f);
        return c;
    });
}

Picture DropPictures::segment() {
    // A light face with a soft sheen across it, so lit segments do not look flat.
    Picture p = PictureShapes::paintEach(64, 64, [](Vec2 uv) {
        const float sheen =
            0.5f + 0.5f * std::sin((uv.x * 0.6f + uv.y) * PictureShapes::kPi * 1.2f);
        Color c;
        PictureShapes::grey(0.72f + 0.28f * sheen, c, 1.0f);
        return c;
    });
    // Less than one sheen across a whole segment: the rings' far tiles need no averaged levels.
    p.smooth = true;
    return p;
}

Picture DropPictures::banana() {
    constexpr int kSize = 128;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        // A body that bends up at both ends and tapers to them, tilted up to the right, with a
        // stalk at the upper end, a dark tip at the lower one and a lighter inner curve.
        constexpr float kTilt = -0.55f;
        constexpr float kRadius = 0.42f;
        constexpr float kSpan = 1.0f;  // half the body's arc, in radians
        const Vec2 c{uv.x - 0.5f, uv.y - 0.5f};
        const Vec2 p{c.x * std::cos(kTilt) - c.y * std::sin(kTilt),
                     c.x * std::sin(kTilt) + c.y * std::cos(kTilt)};
        const Vec2 centre{0.0f, -0.3f};
        const Vec2 q = p - centre;
        const float along = std::atan2(q.x, q.y) / kSpan;  // -1 .. 1 from tip to stalk
        const float half = 0.15f * std::pow(std::max(0.0f, 1.0f - along * along), 0.55f);
        const float across = q.length() - kRadius;
        const float body = std::abs(along) <= 1.0f ? std::abs(across) - half : 1.0f;
        const Vec2 end = centre + Vec2{std::sin(kSpan), std::cos(kSpan)} * kRadius;
        const Vec2 tangent{std::cos(kSpan), -std::sin(kSpan)};
        const float stalk =
            PictureShapes::segmentDistance(p, end - tangent * 0.03f, end + tangent * 0.07f) - 0.03f;
        const float d = std::min(body, stalk) * kSize;
        float shade = 0.82f + 0.18f * PictureShapes::clamp01(-across / std::max(half, 1e-3f));
        if (stalk < body || along < -0.86f) {
            shade = 0.42f;
        }
        if (d > -3.0f) {
            shade *= 0.72f;
        }
        Color colour;
        PictureShapes::grey(shade, colour, PictureShapes::coverage(d));
        return colour;
    });
}

Picture DropPictures::emptyHeart() {
    // The heart's rim with a faint inside: no lives left, yet still a heart at a glance.
    constexpr int kSize = 128;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{(uv.x - 0.5f) * 1.35f, (0.92f - uv.y) * 1.35f};
        const float d = PictureShapes::heartDistance(p) * kSize / 1.35f;
        const float rim = std::max(d, -10.0f - d);
        Color c;
        PictureShapes::grey(
            1.0f, c, std::max(PictureShapes::coverage(rim), 0.22f * PictureShapes::coverage(d)));
        return c;
    });
}

Picture DropPictures::restartIcon() {
    // A circular arrow turning clockwise: a ring open at the top right, its head at the top
    // pointing into the opening.
    constexpr int kSize = 128;
    constexpr float kRadius = 0.3f;
    constexpr float kHalf = 0.065f;
    constexpr float kTop = -0.5f * PictureShapes::kPi;
    constexpr float kOpening = 1.2f;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{uv.x - 0.5f, uv.y - 0.5f};
        const float angle = std::atan2(p.y, p.x);
        float arc = std::abs(p.length() - kRadius) - kHalf;
        if (angle > kTop && angle < kTop + kOpening) {
            const Vec2 open{std::cos(kTop + kOpening) * kRadius,
                            std::sin(kTop + kOpening) * kRadius};
            arc = std::min((p - Vec2{0.0f, -kRadius}).length(), (p - open).length()) - kHalf;
        }
        const std::vector<Vec2> head = {
            {0.0f, -kRadius - 0.15f}, {0.16f, -kRadius}, {0.0f, -kRadius + 0.15f}};
        const float d = std::min(arc, PictureShapes::polygonDistance(p, head)) * kSize;
        Color c;
        PictureShapes::grey(1.0f, c, PictureShapes::coverage(d));
        return c;
    });
}

Picture DropPictures::disc() {
    // A round button face: lighter at the top, a darker rim and lip like the square button.
    constexpr int kSize = 128;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{uv.x - 0.5f, uv.y - 0.5f};
        const float d = (p.length() - 0.48f) * kSize;
        float shade = 1.0f - 0.2f * uv.y;
        if (p.y > 0.36f || d > -4.0f) {
            shade *= 0.78f;
        }
        Color c;
        PictureShapes::grey(shade, c, PictureShapes::coverage(d));
        return c;
    });
}

Picture DropPictures::toggle(bool on) {
    // A track with a knob at its right (on) or left (off) end; the on track is green.
    return PictureShapes::paintEach(128, 64, [on](Vec2 uv) {
        const Vec2 px{(uv.x - 0.5f) * 128.0f, (uv.y - 0.5f) * 64.0f};
        const float track = PictureShapes::roundedBoxDistance(px, {62.0f, 30.0f}, 30.0f);
        const Vec2 knobAt{on ? 32.0f : -32.0f, 0.0f};
        const float knob = (px - knobAt).length() - 25.0f;
        const Color trackColour = on ? Color(0.2f, 0.8f, 0.4f) : Color(0.45f, 0.45f, 0.5f);
        const float k = PictureShapes::coverage(knob);
        Color c = Color::lerp(trackColour, Color::white(), k);
        c.a = std::max(PictureShapes::coverage(track), k);
        return c;
    });
}

Picture DropPictures::houseAd(int index) {
    // A promotional poster: a two-colour gradient, big soft circles and a bright band, in a
    // colour scheme of its own per picture.
    const float hue = static_cast<float>(index) / kHouseAds;
    const Color top = PictureShapes::hsv(hue, 0.75f, 0.95f);
    const Color bottom = PictureShapes::hsv(std::fmod(hue + 0.15f, 1.0f), 0.85f, 0.45f);
    return PictureShapes::paintEach(180, 320, [&, index](Vec2 uv) {
        Color c = Color::lerp(top, bottom, uv.y);
        for (int i = 0; i < 3; ++i) {
            const Vec2 centre{0.2f + 0.3f * static_cast<float>((index + i) % 3),
                              0.25f + 0.2f * static_cast<float>(i)};
            const float d = (uv - centre).length();
            c = Color::lerp(c, Color::white(), 0.25f * PictureShapes::smoothstep(0.2f, 0.0f, d));
        }
        const float band = std::abs(uv.y - 0.72f + 0.2f * (uv.x - 0.5f));
        c = Color::lerp(c, Color::white(), 0.6f * PictureShapes::smoothstep(0.05f, 0.0f, band));
        // Its number, so that a player or a tester can tell the pictures apart at a glance.
        // In the top-left corner, clear of the test ad's texts and close button.
        const std::string label = std::to_string(index + 1);
        constexpr float kCell = 0.035f;
        if (PictureShapes::onLabel(uv, label, {0.06f, 0.035f}, kCell, 320.0f / 180.0f)) {
            c = Color::white();
        }
        c.a = 1.0f;
        return c;
    });
}

Picture DropPictures::ring() {
    // A thick circle with smooth edges, for progress rings (drawn with a radial fill).
    constexpr int kSize = 256;
    return PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const float r = (uv - Vec2{0.5f, 0.5f}).length() * kSize;
        const float d = std::abs(r - kSize * 0.43f) - kSize * 0.055f;
        return Color(1.0f, 1.0f, 1.0f, PictureShapes::coverage(d));
    });
}

}  // namespace quorvik
