#pragma once

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/content/Picture.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorvik {

// What the painted pictures are drawn with: a pixel loop and signed distances to simple
// shapes, so each picture is a short function of its pixel's place.
class PictureShapes {
  public:
    static constexpr float kPi = std::numbers::pi_v<float>;

    // Paints every pixel from its centre in 0..1 coordinates (y down), as straight RGBA.
    static Picture paintEach(int width, int height, const std::function<Color(Vec2)>& shader);

    static float clamp01(float v);
    static float smoothstep(float e0, float e1, float x);
    // Coverage of a shape from its signed distance (negative inside) in pixels.
    static float coverage(float distancePixels);
    // Sets `out` to grey `v` at `alpha`; returns `v`.
    static float grey(float v, Color& out, float alpha);
    static Color hsv(float h, float s, float v);
    // A small repeatable hash in 0..1, for grain and scattered lit cells.
    static float hash(float x, float y);

    static float roundedBoxDistance(Vec2 p, Vec2 half, float radius);
    // Distance in pixels from the outline of a picture-filling tile with round corners, one
    // pixel in from the picture's edge (negative inside).
    static float tileDistance(Vec2 uv, float width, float height, float radius);
    static float segmentDistance(Vec2 p, Vec2 a, Vec2 b);
    // Signed distance to a closed polygon (negative inside).
    static float polygonDistance(Vec2 p, const std::vector<Vec2>& points);
    // The corners of a five-pointed star, its first point up.
    static std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner);
    // p: x across, y up, the heart's point at the origin and its top near y = 1.
    static float heartDistance(Vec2 p);

    // Whether `uv` falls on a lit cell of `label` (digits), written from `topLeft` with
    // square cells `cell` wide (in uv units of the picture's width; `aspect` is height / width).
    static bool onLabel(Vec2 uv, const std::string& label, Vec2 topLeft, float cell, float aspect);
};

}  // namespace quorvik
