#include "frontend/gl/TextureFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorvik {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Coverage of a shape from its signed distance (negative inside) in pixels.
float coverage(float distancePixels) {
    return clamp01(0.5f - distancePixels);
}

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// Paints every pixel from its centre in 0..1 coordinates (y down), as straight RGBA.
Picture paintEach(int width, int height, const std::function<Color(Vec2)>& shader) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
            const Color c = shader(uv);
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            p.rgba[i] = byte(c.r);
            p.rgba[i + 1] = byte(c.g);
            p.rgba[i + 2] = byte(c.b);
            p.rgba[i + 3] = byte(c.a);
        }
    }
    return p;
}

float grey(float v, Color& out, float alpha) {
    out = {v, v, v, alpha};
    return v;
}

float roundedBoxDistance(Vec2 p, Vec2 half, float radius) {
    const Vec2 q{std::abs(p.x) - half.x + radius, std::abs(p.y) - half.y + radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance in pixels from the outline of a picture-filling tile with round corners, one pixel
// in from the picture's edge (negative inside).
float tileDistance(Vec2 uv, float width, float height, float radius) {
    const Vec2 px{(uv.x - 0.5f) * width, (uv.y - 0.5f) * height};
    return roundedBoxDistance(px, {width * 0.5f - 1.0f, height * 0.5f - 1.0f}, radius);
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = clamp01(pa.dot(ba) / ba.dot(ba));
    return (pa - ba * h).length();
}

// Signed distance to a closed polygon (negative inside).
float polygonDistance(Vec2 p, const std::vector<Vec2>& points) {
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i];
        const Vec2 b = points[j];
        d = std::min(d, segmentDistance(p, a, b));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return points;
}

float heartDistance(Vec2 p) {
    // p: x across, y up, the heart's point at the origin and its top near y = 1.
    p.x = std::abs(p.x);
    if (p.y + p.x > 1.0f) {
        return (p - Vec2{0.25f, 0.75f}).length() - std::sqrt(2.0f) / 4.0f;
    }
    const float a = (p - Vec2{0.0f, 1.0f}).dot(p - Vec2{0.0f, 1.0f});
    const Vec2 m = p - Vec2{1.0f, 1.0f} * (0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(a, m.dot(m))) * (p.x - p.y > 0.0f ? 1.0f : -1.0f);
}

Color hsv(float h, float s, float v) {
    const auto channel = [&](float n) {
        const float k = std::fmod(n + h * 6.0f, 6.0f);
        return v - v * s * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

// A 3 x 5 pixel font for the pictures' labels: the digits, one row of bits per line.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kGlyphs = {{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b111, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};

// Whether `uv` falls on a lit cell of `label` (digits), written from `topLeft` with
// square cells `cell` wide (in uv units of the picture's width; `aspect` is height / width).
bool onLabel(Vec2 uv, const std::string& label, Vec2 topLeft, float cell, float aspect) {
    const float col = (uv.x - topLeft.x) / cell;
    const float row = (uv.y - topLeft.y) * aspect / cell;
    if (col < 0.0f || row < 0.0f || row >= 5.0f) {
        return false;
    }
    const auto glyph = static_cast<std::size_t>(col / 4.0f);  // 3 cells and a space
    const int x = static_cast<int>(col) % 4;
    if (glyph >= label.size() || x == 3) {
        return false;
    }
    const char c = label[glyph];
    const auto index = static_cast<std::size_t>(c - '0');
    if (c < '0' || index >= kGlyphs.size()) {
        return false;
    }
    return ((kGlyphs[index][static_cast<std::size_t>(row)] >> (2 - x)) & 1) != 0;
}

}  // namespace

std::vector<std::string> TextureFactory::names() {
    std::vector<std::string> out = {
        "stripes",  "glow_gradient", "segment",        "banana",          "heart",
        "button",   "star_filled",   "star_empty",     "switch_on",       "switch_off",
        "soft_dot", "tile_drop",     "tile_racer",     "logo_drop",       "disc",
        "ring",     "road",          "windows",        "skyline",         "button_pressed",
        "diamond",  "choice_life",   "choice_life_on", "choice_diamonds", "choice_diamonds_on",
        "chest",    "heart_empty",   "icon_restart",
    };
    for (int i = 0; i < kHouseAds; ++i) {
        out.push_back("house_ad_" + std::to_string(i));
    }
    return out;
}

std::optional<Picture> TextureFactory::paint(std::string_view name) {
    if (name == "stripes")
        return stripes();
    if (name == "glow_gradient")
        return glowGradient();
    if (name == "segment")
        return segment();
    if (name == "banana")
        return banana();
    if (name == "heart")
        return heart();
    if (name == "button")
        return button();
    if (name == "star_filled")
        return star(true);
    if (name == "star_empty")
        return star(false);
    if (name == "switch_on")
        return toggle(true);
    if (name == "switch_off")
        return toggle(false);
    if (name == "soft_dot")
        return softDot();
    if (name == "road")
        return road();
    if (name == "windows")
        return windows();
    if (name == "skyline")
        return skyline();
    if (name == "tile_drop")
        return dropTile(360, 208);
    if (name == "logo_drop")
        return dropTile(256, 256);
    if (name == "tile_racer")
        return racerTile();
    if (name == "button_pressed")
        return pressedButton();
    if (name == "diamond")
        return diamond();
    if (name == "choice_life")
        return choice(false, false);
    if (name == "choice_life_on")
        return choice(false, true);
    if (name == "choice_diamonds")
        return choice(true, false);
    if (name == "choice_diamonds_on")
        return choice(true, true);
    if (name == "chest")
        return chest();
    if (name == "disc")
        return disc();
    if (name == "ring")
        return ring();
    if (name == "heart_empty")
        return emptyHeart();
    if (name == "icon_restart")
        return restartIcon();
    static constexpr std::string_view kHouseAd = "house_ad_";
    if (name.starts_with(kHouseAd)) {
        const std::string_view rest = name.substr(kHouseAd.size());
        int index = 0;
        for (char c : rest) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            index = index * 10 + (c - '0');
        }
        if (!rest.empty() && rest.size() <= 2 && index < kHouseAds) {
            return houseAd(index);
        }
    }
    return std::nullopt;
}

Picture TextureFactory::stripes() {
    // Two bright diagonal bands per repeat with soft edges, over a mid grey.
    return paintEach(64, 64, [](Vec2 uv) {
        const float band = 0.5f + 0.5f * std::sin(2.0f * kPi * (uv.x + uv.y) * 2.0f);
        Color c;
        grey(0.45f + 0.55f * smoothstep(0.55f, 0.8f, band), c, 1.0f);
        return c;
    });
}

Picture TextureFactory::glowGradient() {
    return paintEach(4, 128, [](Vec2 uv) {
        const float d = (uv.y - 0.5f) / 0.16f;
        Color c;
        grey(0.08f + 0.92f * std::exp(-d * d), c, 1.0f);
        return c;
    });
}

Picture TextureFactory::segment() {
    // A light face with a soft sheen across it, so lit segments do not look flat.
    Picture p = paintEach(64, 64, [](Vec2 uv) {
        const float sheen = 0.5f + 0.5f * std::sin((uv.x * 0.6f + uv.y) * kPi * 1.2f);
        Color c;
        grey(0.72f + 0.28f * sheen, c, 1.0f);
        return c;
    });
    // Less than one sheen across a whole segment: the rings' far tiles need no averaged levels.
    p.smooth = true;
    return p;
}

Picture TextureFactory::banana() {
    constexpr int kSize = 128;
    return paintEach(kSize, kSize, [](Vec2 uv) {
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
            segmentDistance(p, end - tangent * 0.03f, end + tangent * 0.07f) - 0.03f;
        const float d = std::min(body, stalk) * kSize;
        float shade = 0.82f + 0.18f * clamp01(-across / std::max(half, 1e-3f));
        if (stalk < body || along < -0.86f) {
            shade = 0.42f;
        }
        if (d > -3.0f) {
            shade *= 0.72f;
        }
        Color colour;
        grey(shade, colour, coverage(d));
        return colour;
    });
}

Picture TextureFactory::heart() {
    constexpr int kSize = 128;
    return paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{(uv.x - 0.5f) * 1.35f, (0.92f - uv.y) * 1.35f};
        const float d = heartDistance(p) * kSize / 1.35f;
        const float light =
            0.82f + 0.18f * (1.0f - uv.y) +
            0.3f * std::exp(-((uv.x - 0.33f) * (uv.x - 0.33f) + (uv.y - 0.3f) * (uv.y - 0.3f)) /
                            0.004f);
        Color c;
        grey(std::min(light, 1.0f) * (d > -3.0f ? 0.75f : 1.0f), c, coverage(d));
        return c;
    });
}

Picture TextureFactory::emptyHeart() {
    // The heart's rim with a faint inside: no lives left, yet still a heart at a glance.
    constexpr int kSize = 128;
    return paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{(uv.x - 0.5f) * 1.35f, (0.92f - uv.y) * 1.35f};
        const float d = heartDistance(p) * kSize / 1.35f;
        const float rim = std::max(d, -10.0f - d);
        Color c;
        grey(1.0f, c, std::max(coverage(rim), 0.22f * coverage(d)));
        return c;
    });
}

Picture TextureFactory::restartIcon() {
    // A circular arrow turning clockwise: a ring open at the top right, its head at the top
    // pointing into the opening.
    constexpr int kSize = 128;
    constexpr float kRadius = 0.3f;
    constexpr float kHalf = 0.065f;
    constexpr float kTop = -0.5f * kPi;
    constexpr float kOpening = 1.2f;
    return paintEach(kSize, kSize, [](Vec2 uv) {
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
        const float d = std::min(arc, polygonDistance(p, head)) * kSize;
        Color c;
        grey(1.0f, c, coverage(d));
        return c;
    });
}

Picture TextureFactory::button() {
    constexpr int kSize = 96;
    constexpr float kRadius = 30.0f;
    Picture p = paintEach(kSize, kSize, [](Vec2 uv) {
        const float d = tileDistance(uv, kSize, kSize, kRadius);
        // Lighter at the top, a darker lip along the bottom edge.
        float shade = 1.0f - 0.18f * uv.y;
        if (uv.y > 0.86f) {
            shade *= 0.72f;
        }
        if (d > -3.0f) {
            shade *= 0.85f;
        }
        Color c;
        grey(shade, c, coverage(d));
        return c;
    });
    p.border = 36;
    return p;
}

Picture TextureFactory::disc() {
    // A round button face: lighter at the top, a darker rim and lip like the square button.
    constexpr int kSize = 128;
    return paintEach(kSize, kSize, [](Vec2 uv) {
        const Vec2 p{uv.x - 0.5f, uv.y - 0.5f};
        const float d = (p.length() - 0.48f) * kSize;
        float shade = 1.0f - 0.2f * uv.y;
        if (p.y > 0.36f || d > -4.0f) {
            shade *= 0.78f;
        }
        Color c;
        grey(shade, c, coverage(d));
        return c;
    });
}

Picture TextureFactory::star(bool filled) {
    constexpr int kSize = 128;
    const std::vector<Vec2> points = starPoints({0.5f, 0.53f}, 0.47f, 0.2f);
    return paintEach(kSize, kSize, [&points, filled](Vec2 uv) {
        const float d = polygonDistance(uv, points) * kSize;
        const float shape = filled ? d : std::abs(d + 4.0f) - 4.0f;
        Color c;
        grey(filled ? 0.85f + 0.15f * (1.0f - uv.y) : 0.9f, c, coverage(shape));
        return c;
    });
}

Picture TextureFactory::toggle(bool on) {
    // A track with a knob at its right (on) or left (off) end; the on track is green.
    return paintEach(128, 64, [on](Vec2 uv) {
        const Vec2 px{(uv.x - 0.5f) * 128.0f, (uv.y - 0.5f) * 64.0f};
        const float track = roundedBoxDistance(px, {62.0f, 30.0f}, 30.0f);
        const Vec2 knobAt{on ? 32.0f : -32.0f, 0.0f};
        const float knob = (px - knobAt).length() - 25.0f;
        const Color trackColour = on ? Color(0.2f, 0.8f, 0.4f) : Color(0.45f, 0.45f, 0.5f);
        const float k = coverage(knob);
        Color c = Color::lerp(trackColour, Color::white(), k);
        c.a = std::max(coverage(track), k);
        return c;
    });
}

Picture TextureFactory::houseAd(int index) {
    // A promotional poster: a two-colour gradient, big soft circles and a bright band, in a
    // colour scheme of its own per picture.
    const float hue = static_cast<float>(index) / kHouseAds;
    const Color top = hsv(hue, 0.75f, 0.95f);
    const Color bottom = hsv(std::fmod(hue + 0.15f, 1.0f), 0.85f, 0.45f);
    return paintEach(180, 320, [&, index](Vec2 uv) {
        Color c = Color::lerp(top, bottom, uv.y);
        for (int i = 0; i < 3; ++i) {
            const Vec2 centre{0.2f + 0.3f * static_cast<float>((index + i) % 3),
                              0.25f + 0.2f * static_cast<float>(i)};
            const float d = (uv - centre).length();
            c = Color::lerp(c, Color::white(), 0.25f * smoothstep(0.2f, 0.0f, d));
        }
        const float band = std::abs(uv.y - 0.72f + 0.2f * (uv.x - 0.5f));
        c = Color::lerp(c, Color::white(), 0.6f * smoothstep(0.05f, 0.0f, band));
        // Its number, so that a player or a tester can tell the pictures apart at a glance.
        // In the top-left corner, clear of the test ad's texts and close button.
        const std::string label = std::to_string(index + 1);
        constexpr float kCell = 0.035f;
        if (onLabel(uv, label, {0.06f, 0.035f}, kCell, 320.0f / 180.0f)) {
            c = Color::white();
        }
        c.a = 1.0f;
        return c;
    });
}

Picture TextureFactory::softDot() {
    return paintEach(32, 32, [](Vec2 uv) {
        const float d = (uv - Vec2{0.5f, 0.5f}).length() * 2.0f;
        const float a = clamp01(1.0f - d);
        return Color(1.0f, 1.0f, 1.0f, a * a);
    });
}

namespace {

// A small repeatable hash in 0..1, for grain and for which windows are lit.
float hash(float x, float y) {
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

}  // namespace

Picture TextureFactory::road() {
    // Five lanes: solid edge lines, dashed lines between the lanes (one dash per repeat along
    // v), darker tyre tracks in each lane and a fine grain.
    return paintEach(128, 128, [](Vec2 uv) {
        const float grain = hash(std::floor(uv.x * 128.0f), std::floor(uv.y * 128.0f));
        float v = 0.34f + 0.06f * grain;
        const float lane = std::fmod(uv.x * 5.0f, 1.0f);
        v -= 0.04f * std::exp(-std::pow((lane - 0.32f) / 0.06f, 2.0f)) +
             0.04f * std::exp(-std::pow((lane - 0.68f) / 0.06f, 2.0f));
        float paint = 0.0f;
        for (float edge : {0.03f, 0.97f}) {
            paint = std::max(paint, smoothstep(0.012f, 0.006f, std::abs(uv.x - edge)));
        }
        if (uv.y < 0.55f) {
            for (float line : {0.2f, 0.4f, 0.6f, 0.8f}) {
                paint = std::max(paint, smoothstep(0.01f, 0.004f, std::abs(uv.x - line)));
            }
        }
        v = v + (0.95f - v) * paint;
        return Color(v, v, v * 1.02f, 1.0f);
    });
}

Picture TextureFactory::windows() {
    // A four by eight grid of windows over a plain wall; about half the windows are lit.
    return paintEach(64, 128, [](Vec2 uv) {
        const float cx = uv.x * 4.0f;
        const float cy = uv.y * 8.0f;
        const float fx = cx - std::floor(cx);
        const float fy = cy - std::floor(cy);
        const bool glass = fx > 0.18f && fx < 0.82f && fy > 0.22f && fy < 0.8f;
        if (!glass) {
            return Color(0.55f, 0.55f, 0.58f, 1.0f);
        }
        const bool lit = hash(std::floor(cx), std::floor(cy)) > 0.45f;
        return lit ? Color(1.0f, 0.86f, 0.55f, 1.0f) : Color(0.12f, 0.14f, 0.2f, 1.0f);
    });
}

Picture TextureFactory::skyline() {
    // Towers of different heights along the bottom, transparent sky above, a few lit windows.
    return paintEach(256, 64, [](Vec2 uv) {
        const float column = std::floor(uv.x * 24.0f);
        const float height = 0.25f + 0.6f * hash(column, 3.0f);
        const float fromBottom = 1.0f - uv.y;
        if (fromBottom > height) {
            return Color(0.0f, 0.0f, 0.0f, 0.0f);
        }
        const bool window = hash(std::floor(uv.x * 96.0f), std::floor(uv.y * 40.0f)) > 0.8f;
        const float v = window ? 0.95f : 0.35f + 0.1f * hash(column, 7.0f);
        return Color(v, v, v, 1.0f);
    });
}

Picture TextureFactory::dropTile(int width, int height) {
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
        rings[i] = {0.44f * std::pow(0.62f, ring), 0.035f * std::pow(0.7f, ring),
                    hsv(0.52f + 0.12f * ring, 0.8f, 1.0f)};
    }
    return paintEach(width, height, [aspect, width, height, &rings](Vec2 uv) {
        const Vec2 p{(uv.x - 0.5f) * std::max(aspect, 1.0f),
                     (uv.y - 0.5f) / std::min(aspect, 1.0f)};
        const float r = p.length();
        const float angle = std::atan2(p.y, p.x);
        Color c = Color::lerp(Color(0.02f, 0.03f, 0.12f), Color(0.1f, 0.2f, 0.5f), r * 1.6f);
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const Ring& ring = rings[i];
            const bool gap = std::sin(angle * 3.0f + static_cast<float>(i) * 1.7f) > 0.55f;
            const float on = gap ? 0.0f : smoothstep(ring.width, 0.0f, std::abs(r - ring.radius));
            c = Color::lerp(c, ring.glow, on);
        }
        const float ball = (p - Vec2{0.06f, -0.04f}).length() - 0.07f;
        c = Color::lerp(c, Color(1.0f, 0.93f, 0.5f), coverage(ball * 256.0f));
        c.a = coverage(
            tileDistance(uv, static_cast<float>(width), static_cast<float>(height), 18.0f));
        return c;
    });
}

Picture TextureFactory::racerTile() {
    // The racer's hub tile: a sunset sky, a road running into the distance with its lane marks,
    // and a bright rider in front; round corners.
    constexpr int kWidth = 360;
    constexpr int kHeight = 208;
    return paintEach(kWidth, kHeight, [](Vec2 uv) {
        const float corner = coverage(tileDistance(uv, kWidth, kHeight, 18.0f));
        const float horizon = 0.42f;
        if (uv.y < horizon) {
            Color sky = Color::lerp(Color(0.98f, 0.55f, 0.25f), Color(0.3f, 0.15f, 0.5f),
                                    1.0f - uv.y / horizon);
            sky.a = corner;
            return sky;
        }
        const float depth = (uv.y - horizon) / (1.0f - horizon);
        const float halfRoad = 0.04f + 0.46f * depth;
        const float x = uv.x - 0.5f;
        Color c = Color(0.12f, 0.45f, 0.2f);
        if (std::abs(x) < halfRoad) {
            c = Color(0.22f, 0.23f, 0.27f);
            const float lane = std::abs(std::abs(x) / halfRoad - 0.33f);
            const bool dash = std::fmod(1.0f / (depth + 0.05f), 1.0f) < 0.5f;
            if (lane < 0.03f && dash) {
                c = Color(0.95f, 0.95f, 0.9f);
            }
        }
        const Vec2 rider{x / 0.035f, (uv.y - 0.8f) / 0.12f};
        if (rider.length() < 1.0f) {
            c = Color(0.95f, 0.2f, 0.25f);
        }
        c.a = corner;
        return c;
    });
}

Picture TextureFactory::pressedButton() {
    // The button face pushed in: darker at the top, lit along the bottom.
    constexpr int kSize = 96;
    constexpr float kRadius = 30.0f;
    Picture p = paintEach(kSize, kSize, [](Vec2 uv) {
        const float d = tileDistance(uv, kSize, kSize, kRadius);
        float shade = 0.62f + 0.18f * uv.y;
        if (uv.y < 0.12f) {
            shade *= 0.7f;
        }
        Color c;
        grey(shade, c, coverage(d));
        return c;
    });
    p.border = 36;
    return p;
}

namespace {

float diamondDistance(Vec2 uv) {
    // A cut gem: a wide crown over a pointed pavilion.
    const std::vector<Vec2> points = {
        {0.5f, 0.92f}, {0.1f, 0.6f}, {0.25f, 0.38f}, {0.75f, 0.38f}, {0.9f, 0.6f}};
    return polygonDistance({uv.x, 1.0f - uv.y}, points);
}

}  // namespace

Picture TextureFactory::diamond() {
    constexpr int kSize = 128;
    return paintEach(kSize, kSize, [](Vec2 uv) {
        const float d = diamondDistance(uv) * kSize;
        const float facet = 0.75f + 0.25f * std::sin((uv.x * 3.0f + uv.y * 2.0f) * kPi);
        return Color(0.45f * facet, 0.85f * facet, 1.0f, coverage(d));
    });
}

Picture TextureFactory::choice(bool diamonds, bool selected) {
    // A reward choice: a rounded tile with the heart or the gem on it; the chosen one glows
    // with a bright rim.
    constexpr int kSize = 160;
    return paintEach(kSize, kSize, [diamonds, selected](Vec2 uv) {
        const Vec2 px{(uv.x - 0.5f) * kSize, (uv.y - 0.5f) * kSize};
        const float tile =
            roundedBoxDistance(px, {kSize * 0.5f - 2.0f, kSize * 0.5f - 2.0f}, 28.0f);
        Color c = selected ? Color(0.2f, 0.35f, 0.75f) : Color(0.16f, 0.18f, 0.3f);
        if (tile > -8.0f && selected) {
            c = Color(1.0f, 0.84f, 0.16f);
        }
        const Vec2 icon{(uv.x - 0.5f) * 1.6f + 0.5f, (uv.y - 0.5f) * 1.6f + 0.5f};
        float shape = 0.0f;
        if (diamonds) {
            shape = coverage(diamondDistance(icon) * kSize / 1.6f);
            c = Color::lerp(c, Color(0.45f, 0.85f, 1.0f), shape);
        } else {
            const Vec2 p{(icon.x - 0.5f) * 1.35f, (0.92f - icon.y) * 1.35f};
            shape = coverage(heartDistance(p) * kSize / 2.2f);
            c = Color::lerp(c, Color(1.0f, 0.3f, 0.35f), shape);
        }
        c.a = coverage(tile);
        return c;
    });
}

Picture TextureFactory::chest() {
    // A treasure chest: a wooden box with a curved lid, gold bands and a lock.
    constexpr int kW = 160;
    constexpr int kH = 128;
    return paintEach(kW, kH, [](Vec2 uv) {
        const Vec2 px{(uv.x - 0.5f) * kW, (uv.y - 0.5f) * kH};
        const float box = roundedBoxDistance(px - Vec2{0.0f, 18.0f}, {70.0f, 40.0f}, 8.0f);
        const float lid = roundedBoxDistance(px - Vec2{0.0f, -30.0f}, {72.0f, 24.0f}, 22.0f);
        const float body = std::min(box, lid);
        Color c(0.55f, 0.3f, 0.12f);
        if (std::abs(px.x + 40.0f) < 7.0f || std::abs(px.x - 40.0f) < 7.0f ||
            std::abs(px.y + 8.0f) < 5.0f) {
            c = Color(1.0f, 0.8f, 0.2f);
        }
        if ((px - Vec2{0.0f, 4.0f}).length() < 11.0f) {
            c = Color(1.0f, 0.9f, 0.45f);
        }
        c.a = coverage(body);
        return c;
    });
}

Picture TextureFactory::ring() {
    // A thick circle with smooth edges, for progress rings (drawn with a radial fill).
    constexpr int kSize = 256;
    return paintEach(kSize, kSize, [](Vec2 uv) {
        const float r = (uv - Vec2{0.5f, 0.5f}).length() * kSize;
        const float d = std::abs(r - kSize * 0.43f) - kSize * 0.055f;
        return Color(1.0f, 1.0f, 1.0f, coverage(d));
    });
}

}  // namespace quorvik
