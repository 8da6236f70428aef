/*
 * Paints the racer tile point by point from formulas in 0 to 1 coordinates, later shapes covering
 * earlier ones.
 */
#include "hub/content/HubPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/content/PictureShapes.h"

namespace quorvik {

Picture HubPictures::racerTile() {
    // The racer's hub tile: a sunset sky, a road running into the distance with its lane marks,
    // and a bright rider in front; round corners.
    constexpr int kWidth = 360;
    constexpr int kHeight = 208;
    return PictureShapes::paintEach(kWidth, kHeight, [](Vec2 uv) {
        const float corner =
            PictureShapes::coverage(PictureShapes::tileDistance(uv, kWidth, kHeight, 18.0f));
        const float horizon = 0.42f;
        if (uv.y < horizon) {
            // The blend runs from orange at the horizon (weight 0) to purple at the top edge
            // (weight 1).
            Color sky = Color::lerp(Color(0.98f, 0.55f, 0.25f), Color(0.3f, 0.15f, 0.5f),
                                    1.0f - uv.y / horizon);
            sky.a = corner;
            return sky;
        }
        const float depth = (uv.y - horizon) / (1.0f - horizon);
        // Half the road's width grows from 0.04 at the horizon to 0.5, the full tile, at the
        // bottom.
        const float halfRoad = 0.04f + 0.46f * depth;
        const float x = uv.x - 0.5f;
        Color c = Color(0.12f, 0.45f, 0.2f);
        if (std::abs(x) < halfRoad) {
            c = Color(0.22f, 0.23f, 0.27f);
            const float lane = std::abs(std::abs(x) / halfRoad - 0.33f);
            // The reciprocal packs the dashes closer towards the horizon; adding 0.05 keeps it
            // finite at depth 0, where it is 20.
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

}  // namespace quorvik
