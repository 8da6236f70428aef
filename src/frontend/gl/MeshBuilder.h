#pragma once

#include <optional>
#include <string_view>

#include "frontend/gl/MeshData.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// Builds the meshes of the catalogue procedurally, each to the size the catalogue gives it,
// and the small shapes they are made of.
class MeshBuilder {
  public:
    // The mesh named `name`, or nothing for a name the builder does not know.
    static std::optional<MeshData> build(std::string_view name);
    // A lighter version of `name` for far away, or nothing where the mesh is light already.
    static std::optional<MeshData> buildCoarse(std::string_view name);

    static MeshData quad();
    static MeshData plane();
    static MeshData box();
    static MeshData sphere();
    static MeshData cylinder();
    static MeshData tube();
    static MeshData ringSegment(int variant, bool coarse);
    static MeshData ringSegmentTrim(int variant);
    static MeshData character(int index);
    static MeshData banana();
    static MeshData pickup();

    // The shapes the meshes are made of; the racer's meshes (RoadMeshes) use them too.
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

  private:
    static void addEyes(MeshData& m, float radius);
};

}  // namespace quorvik
