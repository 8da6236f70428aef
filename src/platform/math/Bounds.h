/*
 * Keeps a box as two corners and derives its centre, size and corner points from them on demand.
 * The queries expect min <= max on each axis; nothing here reorders swapped corners.
 */
#pragma once

#include <algorithm>
#include <array>

#include "platform/math/Vec3.h"

namespace quorvik {

// An axis-aligned box given by its smallest and largest corner.
struct Bounds {
    Vec3 min;
    Vec3 max;

    // Both corners start at the origin, so a box grown from this state also holds the origin.
    // Start from the first point to avoid that.
    constexpr Bounds() = default;
    constexpr Bounds(const Vec3& min_, const Vec3& max_) : min(min_), max(max_) {}
    static constexpr Bounds around(const Vec3& center, const Vec3& halfSize) {
        return {center - halfSize, center + halfSize};
    }

    constexpr Vec3 center() const { return (min + max) * 0.5f; }
    constexpr Vec3 size() const { return max - min; }
    // Points on the faces count as inside.
    constexpr bool contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    // Grows the box to hold `p`.
    void encapsulate(const Vec3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // x changes fastest, then y, then z: index 5 is (max x, min y, max z).
    constexpr std::array<Vec3, 8> corners() const {
        return {Vec3{min.x, min.y, min.z}, Vec3{max.x, min.y, min.z}, Vec3{min.x, max.y, min.z},
                Vec3{max.x, max.y, min.z}, Vec3{min.x, min.y, max.z}, Vec3{max.x, min.y, max.z},
                Vec3{min.x, max.y, max.z}, Vec3{max.x, max.y, max.z}};
    }
};

}  // namespace quorvik
