#pragma once

#include "platform/content/MeshData.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// The general meshes (each to the size the platform's catalogue entry gives it) and the small
// shapes every procedural mesh is made of.
class MeshShapes {
  public:
    // 1 x 1 in the xy plane, facing -z.
    static MeshData quad();
    // 10 x 10 in the xz plane, facing +y.
    static MeshData plane();
    static MeshData box();
    static MeshData sphere();
    // Diameter 1, 2 high along y.
    static MeshData cylinder();
    // Open at both ends: diameter 1, 1 high along y.
    static MeshData tube();

    // A point `radius` from the y axis at `angle` from +z towards +x, at height `y`.
    static Vec3 polar(float radius, float angle, float y);
    static Vec3 faceNormal(const Vec3& a, const Vec3& b, const Vec3& c);

    static void addTriangle(MeshData& m, const MeshVertex& a, const MeshVertex& b,
                            const MeshVertex& c);
    // A flat quad a-b-c-d (in order round its edge) with its face normal.
    static void addFlatQuad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                            float shade = 1.0f);
    static void addBox(MeshData& m, const Vec3& centre, const Vec3& half, float shade = 1.0f);
    // A sphere, optionally stretched along each axis by `stretch`.
    static void addSphere(MeshData& m, const Vec3& centre, float radius, int rings, int sectors,
                          float shade = 1.0f, const Vec3& stretch = Vec3::one());
    static void addCone(MeshData& m, const Vec3& base, const Vec3& tip, float radius, int sectors,
                        float shade = 1.0f);
    // A flat ring in the xz plane (a disc when `inner` is 0).
    static void addFlatRing(MeshData& m, const Vec3& centre, float inner, float outer,
                            float halfThickness, int sectors, float shade = 1.0f);
    // A capped cylinder from `a` to `b`.
    static void addCylinder(MeshData& m, const Vec3& a, const Vec3& b, float radius, int sectors,
                            float shade = 1.0f);
};

}  // namespace quorvik
