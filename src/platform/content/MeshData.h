#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// One corner of a triangle as the mesh shader takes it. `shade` darkens or lightens the
// material's colour there, so one material can draw dark eyes, tips or tyres and glowing lamps.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    float shade = 1.0f;
};

// A mesh as a plain list of triangles (three vertices each). A closed mesh shows only the
// faces turned towards the eye; an open one (a tube seen from inside, a quad) shows both sides.
struct MeshData {
    std::vector<MeshVertex> vertices;
    bool twoSided = false;
};

}  // namespace quorvik
