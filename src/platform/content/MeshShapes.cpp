/*
 * Builds shapes as plain triangle lists. The appending functions leave what a mesh already holds,
 * so several shapes can be combined in one, while the functions without parameters start an empty
 * mesh and return it filled. Every triangle ends in addTriangle, which settles its winding from
 * the vertex normals. Flat faces mostly get there through addFlatQuad, where the order of the
 * corners decides the normal. Nothing is kept between calls, and the appending functions never
 * touch twoSided, so an open shape needs it set by whoever owns the mesh.
 */
#include "platform/content/MeshShapes.h"

#include <cmath>
#include <numbers>

namespace quorvik {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Unit directions round an axis, `sectors` steps to a full turn: the rims of cones and
// cylinders.
struct RimDirections {
    // `axis` must have length 1, or `other` comes out longer or shorter than `side` and the rim
    // turns into an ellipse. A nearly vertical axis is crossed with right instead of up, because
    // the cross product of two almost parallel vectors shrinks towards zero and has no usable
    // direction.
    RimDirections(const Vec3& axis, int sectors_)
        : side(std::abs(axis.y) < 0.9f ? axis.cross(Vec3::up()).normalized()
                                       : axis.cross(Vec3::right()).normalized()),
          other(axis.cross(side)),
          sectors(sectors_) {}
    // Steps turn from `side` towards `other`. A step equal to `sectors` is allowed and comes back
    // to the start, apart from rounding, which lets loops ask for s + 1 on their last sector.
    Vec3 at(int step) const {
        const float a = 2 * kPi * static_cast<float>(step) / static_cast<float>(sectors);
        return side * std::cos(a) + other * std::sin(a);
    }
    // Must stay declared before `other`, since members are initialised in this order and `other`
    // is computed from `side`.
    Vec3 side;
    Vec3 other;
    int sectors;
};

}  // namespace

Vec3 MeshShapes::polar(float radius, float angle, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// Swapping two corners turns the normal round. The corners must not lie on one line, as the cross
// product is then zero and gives no direction.
Vec3 MeshShapes::faceNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return (b - a).cross(c - a).normalized();
}

void MeshShapes::addTriangle(MeshData& m, const MeshVertex& a, const MeshVertex& b,
                             const MeshVertex& c) {
    // Front faces wind counter-clockwise round the side their normals point to, so that the
    // renderer can skip the faces turned away from the eye.
    const Vec3 face = (b.position - a.position).cross(c.position - a.position);
    // Summing the three normals lets smooth corners, whose normals differ, decide together. A
    // result of exactly zero keeps the order given.
    const bool flipped = face.dot(a.normal + b.normal + c.normal) < 0.0f;
    m.vertices.push_back(a);
    // Whole vertices are swapped, so normal, uv and shade stay with their position.
    m.vertices.push_back(flipped ? c : b);
    m.vertices.push_back(flipped ? b : c);
}

void MeshShapes::addFlatQuad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c,
                             const Vec3& d, float shade) {
    // The normal comes from a, b and c alone, so d has to lie in their plane. As it follows the
    // corner order, addTriangle will always agree with it and cannot correct a quad listed the
    // wrong way round: callers choose the visible side by the order.
    const Vec3 n = faceNormal(a, b, c);
    const MeshVertex va{a, n, {0, 0}, shade};
    const MeshVertex vb{b, n, {1, 0}, shade};
    const MeshVertex vc{c, n, {1, 1}, shade};
    const MeshVertex vd{d, n, {0, 1}, shade};
    // Both triangles share the diagonal a-c, so a quad adds six vertices.
    addTriangle(m, va, vb, vc);
    addTriangle(m, va, vc, vd);
}

void MeshShapes::addBox(MeshData& m, const Vec3& c, const Vec3& h, float shade) {
    // Turns corner signs into a point: with c.x = 2 and h.x = 0.5, x = -1 gives 1.5 and x = 1
    // gives 2.5. The half sizes must be positive, because a single negative one mirrors the
    // corners and turns the faces inwards.
    const auto p = [&](float x, float y, float z) {
        return Vec3{c.x + x * h.x, c.y + y * h.y, c.z + z * h.z};
    };
    addFlatQuad(m, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), shade);      // +z
    addFlatQuad(m, p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), shade);  // -z
    addFlatQuad(m, p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), shade);      // +x
    addFlatQuad(m, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), shade);  // -x
    addFlatQuad(m, p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), shade);      // +y
    addFlatQuad(m, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), shade);  // -y
}

void MeshShapes::addSphere(MeshData& m, const Vec3& centre, float radius, int rings, int sectors,
                           float shade, const Vec3& stretch) {
    // Ring 0 is the top pole and ring `rings` the bottom one, with v falling from 1 to 0 between
    // them. Sector `sectors` repeats the place of sector 0 but with u = 1, so the texture does not
    // run backwards across the last sector.
    const auto vertex = [&](int ring, int sector) {
        const float theta = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2 * kPi * static_cast<float>(sector) / static_cast<float>(sectors);
        const Vec3 dir{std::sin(theta) * std::sin(phi), std::cos(theta),
                       std::sin(theta) * std::cos(phi)};
        // Normals are divided by the stretch where positions are multiplied by it, which keeps
        // them square to the surface. With a stretch of (2, 1, 1), the direction (0.71, 0.71, 0)
        // gets the normal (0.45, 0.89, 0), leaning towards the flatter side. No component of
        // `stretch` may be zero.
        const Vec3 n = Vec3{dir.x / stretch.x, dir.y / stretch.y, dir.z / stretch.z}.normalized();
        return MeshVertex{centre + (dir * radius).scaled(stretch),
                          n,
                          {static_cast<float>(sector) / static_cast<float>(sectors),
                           1.0f - static_cast<float>(ring) / static_cast<float>(rings)},
                          shade};
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const MeshVertex a = vertex(r, s);
            const MeshVertex b = vertex(r + 1, s);
            const MeshVertex c = vertex(r + 1, s + 1);
            const MeshVertex d = vertex(r, s + 1);
            // On the first ring a and d are both the top pole, so this triangle would have no
            // area.
            if (r > 0) {
                addTriangle(m, a, b, d);
            }
            // On the last ring b and c meet at the bottom pole. With both checks, fewer than two
            // rings add nothing at all.
            if (r < rings - 1) {
                addTriangle(m, d, b, c);
            }
        }
    }
}

void MeshShapes::addCone(MeshData& m, const Vec3& base, const Vec3& tip, float radius, int sectors,
                         float shade) {
    // `tip` and `base` must differ, or there is no axis to build the rim round.
    const Vec3 axis = (tip - base).normalized();
    const RimDirections rim(axis, sectors);
    for (int s = 0; s < sectors; ++s) {
        const Vec3 d0 = rim.at(s);
        const Vec3 d1 = rim.at(s + 1);
        const Vec3 p0 = base + d0 * radius;
        const Vec3 p1 = base + d1 * radius;
        // One normal for the whole side face gives the cone visible facets. It points outwards
        // because the rim steps turn round the axis in the matching direction.
        const Vec3 n = faceNormal(p0, p1, tip);
        addTriangle(m, {p0, n, {0, 0}, shade}, {p1, n, {1, 0}, shade}, {tip, n, {0.5f, 1}, shade});
        // The base is closed by a fan round its centre, facing away from the tip.
        addTriangle(m, {base, -axis, {0.5f, 0.5f}, shade}, {p1, -axis, {1, 0}, shade},
                    {p0, -axis, {0, 0}, shade});
    }
}

void MeshShapes::addFlatRing(MeshData& m, const Vec3& c, float inner, float outer,
                             float halfThickness, int sectors, float shade) {
    for (int s = 0; s < sectors; ++s) {
        const float a0 = 2 * kPi * static_cast<float>(s) / static_cast<float>(sectors);
        const float a1 = 2 * kPi * static_cast<float>(s + 1) / static_cast<float>(sectors);
        for (float y : {halfThickness, -halfThickness}) {
            addFlatQuad(m, c + polar(inner, a0, y), c + polar(outer, a0, y),
                        c + polar(outer, a1, y), c + polar(inner, a1, y), shade);
        }
        // The outer wall lists its lower edge from a0 to a1, the inner wall from a1 to a0, so that
        // one faces away from the centre and the other towards it.
        addFlatQuad(m, c + polar(outer, a0, -halfThickness), c + polar(outer, a1, -halfThickness),
                    c + polar(outer, a1, halfThickness), c + polar(outer, a0, halfThickness),
                    shade);
        // With `inner` at 0 both lower corners would fall on the centre line, leaving a wall
        // without area or normal.
        if (inner > 0.0f) {
            addFlatQuad(m, c + polar(inner, a1, -halfThickness),
                        c + polar(inner, a0, -halfThickness), c + polar(inner, a0, halfThickness),
                        c + polar(inner, a1, halfThickness), shade);
        }
    }
}

MeshData MeshShapes::quad() {
    MeshData m;
    m.twoSided = true;
    // Facing -z, so a camera looking along +z sees its front.
    addFlatQuad(m, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
    for (auto& v : m.vertices) {
        v.uv = {0.5f - v.position.x, v.position.y + 0.5f};
    }
    return m;
}

MeshData MeshShapes::plane() {
    MeshData m;
    m.twoSided = true;
    // The texture spans the plane once, with u growing along +x and v along -z.
    addFlatQuad(m, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5});
    return m;
}

MeshData MeshShapes::box() {
    MeshData m;
    addBox(m, {}, {0.5f, 0.5f, 0.5f});
    return m;
}

MeshData MeshShapes::sphere() {
    MeshData m;
    // Sixteen rings of 24 sectors make 720 triangles: 48 for each ring, less the 24 left out at
    // either pole.
    addSphere(m, {}, 0.5f, 16, 24);
    return m;
}

void MeshShapes::addCylinder(MeshData& m, const Vec3& a, const Vec3& b, float radius, int sectors,
                             float shade) {
    const Vec3 axis = (b - a).normalized();
    const RimDirections rim(axis, sectors);
    for (int s = 0; s < sectors; ++s) {
        const Vec3 d0 = rim.at(s);
        const Vec3 d1 = rim.at(s + 1);
        // Side normals point straight out from the axis and agree between neighbouring sectors, so
        // the wall is shaded as round, unlike the cone's. The texture's u goes from 0 to 1 within
        // each sector, not once round the whole cylinder.
        const MeshVertex p0{a + d0 * radius, d0, {0, 0}, shade};
        const MeshVertex p1{a + d1 * radius, d1, {1, 0}, shade};
        const MeshVertex q0{b + d0 * radius, d0, {0, 1}, shade};
        const MeshVertex q1{b + d1 * radius, d1, {1, 1}, shade};
        addTriangle(m, p0, p1, q1);
        addTriangle(m, p0, q1, q0);
        // The caps reuse the rim positions with the axis as normal; sharing the side's normals
        // would shade the edge as if it were rounded.
        addTriangle(m, {b, axis, {0.5f, 0.5f}, shade}, {q0.position, axis, {0, 0}, shade},
                    {q1.position, axis, {1, 0}, shade});
        addTriangle(m, {a, -axis, {0.5f, 0.5f}, shade}, {p1.position, -axis, {1, 0}, shade},
                    {p0.position, -axis, {0, 0}, shade});
    }
}

MeshData MeshShapes::cylinder() {
    MeshData m;
    constexpr int kSectors = 32;
    for (int s = 0; s < kSectors; ++s) {
        const float a0 = 2 * kPi * static_cast<float>(s) / kSectors;
        const float a1 = 2 * kPi * static_cast<float>(s + 1) / kSectors;
        const Vec3 n0 = polar(1, a0, 0);
        const Vec3 n1 = polar(1, a1, 0);
        // Here u follows the angle, so a texture wraps once round the wall: sector 8 of 32 starts
        // at u = 0.25.
        const MeshVertex b0{polar(0.5f, a0, -1), n0, {a0 / (2 * kPi), 0}};
        const MeshVertex b1{polar(0.5f, a1, -1), n1, {a1 / (2 * kPi), 0}};
        const MeshVertex t0{polar(0.5f, a0, 1), n0, {a0 / (2 * kPi), 1}};
        const MeshVertex t1{polar(0.5f, a1, 1), n1, {a1 / (2 * kPi), 1}};
        addTriangle(m, b0, b1, t1);
        addTriangle(m, b0, t1, t0);
        addTriangle(m, {{0, 1, 0}, Vec3::up(), {0.5f, 0.5f}}, {t0.position, Vec3::up(), {0, 0}},
                    {t1.position, Vec3::up(), {1, 0}});
        addTriangle(m, {{0, -1, 0}, -Vec3::up(), {0.5f, 0.5f}}, {b1.position, -Vec3::up(), {1, 0}},
                    {b0.position, -Vec3::up(), {0, 0}});
    }
    return m;
}

MeshData MeshShapes::tube() {
    // Open at both ends; u runs once round, v once along its length, so texture scales say
    // how often a picture repeats each way.
    MeshData m;
    m.twoSided = true;
    constexpr int kSectors = 48;
    for (int s = 0; s < kSectors; ++s) {
        // The cast keeps this from being an integer division, which would give 0 for every sector.
        // For s = 12, u0 is 0.25 and a0 a quarter turn, which lies on the +x side.
        const float u0 = static_cast<float>(s) / kSectors;
        const float u1 = static_cast<float>(s + 1) / kSectors;
        const float a0 = 2 * kPi * u0;
        const float a1 = 2 * kPi * u1;
        // The normals point outwards even though the inside can be seen too, so addTriangle winds
        // the wall to face out and twoSided keeps it visible from within.
        const MeshVertex b0{polar(0.5f, a0, -0.5f), polar(1, a0, 0), {u0, 0}};
        const MeshVertex b1{polar(0.5f, a1, -0.5f), polar(1, a1, 0), {u1, 0}};
        const MeshVertex t0{polar(0.5f, a0, 0.5f), polar(1, a0, 0), {u0, 1}};
        const MeshVertex t1{polar(0.5f, a1, 0.5f), polar(1, a1, 0), {u1, 1}};
        addTriangle(m, b0, b1, t1);
        addTriangle(m, b0, t1, t0);
    }
    return m;
}

}  // namespace quorvik
