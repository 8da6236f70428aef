#pragma once

#include "platform/math/Vec3.h"

namespace quorvik {

// A half-line from `origin` along `direction`, which is kept at unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();

    Ray() = default;
    Ray(const Vec3& origin_, const Vec3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace quorvik
