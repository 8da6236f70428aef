#include "platform/content/PictureShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvik {

namespace {

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(PictureShapes::clamp01(v) * 255.0f));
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

}  // namespace

float PictureShapes::clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float PictureShapes::smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Coverage of a shape from its signed distance (negative inside) in pixels.
float PictureShapes::coverage(float distancePixels) {
    return clamp01(0.5f - distancePixels);
}

// Paints every pixel from its centre in 0..1 coordinates (y down), as straight RGBA.
Picture PictureShapes::paintEach(int width, int height, const std::function<Color(Vec2)>& shader) {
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

float PictureShapes::grey(float v, Color& out, float alpha) {
    out = {v, v, v, alpha};
    return v;
}

float PictureShapes::roundedBoxDistance(Vec2 p, Vec2 half, float radius) {
    const Vec2 q{std::abs(p.x) - half.x + radius, std::abs(p.y) - half.y + radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance in pixels from the outline of a picture-filling tile with round corners, one pixel
// in from the picture's edge (negative inside).
float PictureShapes::tileDistance(Vec2 uv, float width, float height, float radius) {
    const Vec2 px{(uv.x - 0.5f) * width, (uv.y - 0.5f) * height};
    return roundedBoxDistance(px, {width * 0.5f - 1.0f, height * 0.5f - 1.0f}, radius);
}

float PictureShapes::segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = clamp01(pa.dot(ba) / ba.dot(ba));
    return (pa - ba * h).length();
}

// Signed distance to a closed polygon (negative inside).
float PictureShapes::polygonDistance(Vec2 p, const std::vector<Vec2>& points) {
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

std::vector<Vec2> PictureShapes::starPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return points;
}

float PictureShapes::heartDistance(Vec2 p) {
    // p: x across, y up, the heart's point at the origin and its top near y = 1.
    p.x = std::abs(p.x);
    if (p.y + p.x > 1.0f) {
        return (p - Vec2{0.25f, 0.75f}).length() - std::sqrt(2.0f) / 4.0f;
    }
    const float a = (p - Vec2{0.0f, 1.0f}).dot(p - Vec2{0.0f, 1.0f});
    const Vec2 m = p - Vec2{1.0f, 1.0f} * (0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(a, m.dot(m))) * (p.x - p.y > 0.0f ? 1.0f : -1.0f);
}

Color PictureShapes::hsv(float h, float s, float v) {
    const auto channel = [&](float n) {
        const float k = std::fmod(n + h * 6.0f, 6.0f);
        return v - v * s * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

// Whether `uv` falls on a lit cell of `label` (digits), written from `topLeft` with
// square cells `cell` wide (in uv units of the picture's width; `aspect` is height / width).
bool PictureShapes::onLabel(Vec2 uv, const std::string& label, Vec2 topLeft, float cell,
                            float aspect) {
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

float PictureShapes::hash(float x, float y) {
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

}  // namespace quorvik
