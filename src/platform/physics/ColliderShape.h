#pragma once

#include <vector>

#include "platform/math/Vec3.h"

namespace quorvik {

// What a collider occupies, in its object's local units. The physics world scales it by the
// object's world scale when it builds the shape.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexHull };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size = Vec3::one();                    // box: full edge lengths
    float radius = 0.5f;                        // sphere, capsule
    float height = 2.0f;                        // capsule: end to end, caps included
    int axis = 1;                               // capsule: 0 = x, 1 = y, 2 = z
    const std::vector<Vec3>* points = nullptr;  // convex hull; read while the shape is built
};

}  // namespace quorvik
