#include "drop/content/DropMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/content/MeshShapes.h"

namespace quorvik {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The outline of a ring segment's variant: its inner and outer radius at `u` (0..1 across the
// arc), within the catalogue's radii 1 and 2.
struct SegmentEdges {
    std::function<float(float)> inner;
    std::function<float(float)> outer;
};

SegmentEdges segmentEdges(int variant) {
    const auto plainInner = [](float) { return 1.0f; };
    const auto plainOuter = [](float) { return 2.0f; };
    switch (variant) {
        case 1:  // scalloped outer edge
            return {plainInner,
                    [](float u) { return 2.0f - 0.12f * std::abs(std::sin(2 * kPi * u)); }};
        case 2:  // saw-toothed outer edge
            return {plainInner, [](float u) {
                        const float t = std::fmod(u * 3.0f, 1.0f);
                        return 2.0f - 0.14f * std::abs(2.0f * t - 1.0f);
                    }};
        case 3:  // bevelled corners
            return {[](float u) {
                        return 1.0f + 0.2f * std::max(0.0f, std::abs(2 * u - 1) - 0.7f) / 0.3f;
                    },
                    [](float u) {
                        return 2.0f - 0.25f * std::max(0.0f, std::abs(2 * u - 1) - 0.7f) / 0.3f;
                    }};
        case 4:  // wavy inner edge
            return {[](float u) { return 1.0f + 0.06f * (1.0f + std::sin(4 * kPi * u)); },
                    plainOuter};
        case 5:  // notched in the middle of the outer edge
            return {plainInner, [](float u) {
                        const float d = (u - 0.5f) / 0.09f;
                        return 2.0f - 0.18f * std::exp(-d * d);
                    }};
        default:
            return {plainInner, plainOuter};
    }
}

}  // namespace

void DropMeshes::addEyes(MeshData& m, float radius) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 dir = Vec3{0.33f * side, 0.42f, 0.84f}.normalized();
        MeshShapes::addSphere(m, dir * (radius * 0.96f), radius * 0.2f, 6, 10, 0.05f);
        MeshShapes::addSphere(m, dir * (radius * 1.1f) + Vec3{0.02f * side, 0.03f, 0.0f},
                              radius * 0.06f, 4, 6, 3.0f);
    }
}

MeshData DropMeshes::ringSegment(int variant, bool coarse) {
    // A tray: a raised rim round a slightly sunken panel, so the segment reads as a tile from
    // above. Built as cells over (u across the arc, v across the radius), each cell a flat top
    // at its height, with walls where neighbouring heights differ and round the outside.
    constexpr float kHalfArc = 15.0f * kPi / 180.0f;
    constexpr float kTop = 0.125f;
    constexpr float kPanel = -0.02f;
    constexpr float kBottom = -0.125f;
    constexpr float kRim = 0.11f;
    constexpr float kRimShade = 4.0f;
    // Far away the tray keeps its outline and faces; its steps, ends and underside go.
    const int kCellsU = coarse ? 6 : 10;
    const SegmentEdges edges = segmentEdges(variant);
    const float rimU = kRim / (1.5f * 2 * kHalfArc);
    std::vector<float> us(static_cast<std::size_t>(kCellsU) + 1);
    us[0] = 0.0f;
    us[kCellsU] = 1.0f;
    for (int i = 1; i < kCellsU; ++i) {
        us[i] = rimU + (1.0f - 2 * rimU) * static_cast<float>(i - 1) / (kCellsU - 2);
    }
    const std::array<float, 4> vs = {0.0f, kRim, 1.0f - kRim, 1.0f};
    const auto at = [&](int i, int j, float y) {
        const float u = us[static_cast<std::size_t>(i)];
        const float ri = edges.inner(u);
        const float ro = edges.outer(u);
        return MeshShapes::polar(ri + vs[static_cast<std::size_t>(j)] * (ro - ri),
                                 -kHalfArc + u * 2 * kHalfArc, y);
    };
    const auto height = [&](int i, int j) {
        const bool rim = i == 0 || i == kCellsU - 1 || j == 0 || j == 2;
        return rim ? kTop : kPanel;
    };
    const auto centre = [&](int i, int j) {
        return (at(i, j, 0) + at(i + 1, j, 0) + at(i + 1, j + 1, 0) + at(i, j + 1, 0)) * 0.25f;
    };
    // A wall along the edge p0-p1 from `low` to `high`, facing towards `towards`.
    MeshData m;
    const auto wall = [&](const Vec3& p0, const Vec3& p1, float low, float high,
                          const Vec3& towards) {
        Vec3 n = (p1 - p0).cross(Vec3::up()).normalized();
        if (n.dot(towards - (p0 + p1) * 0.5f) < 0.0f) {
            n = -n;
        }
        const Vec3 a{p0.x, low, p0.z};
        const Vec3 b{p1.x, low, p1.z};
        const Vec3 c{p1.x, high, p1.z};
        const Vec3 d{p0.x, high, p0.z};
        MeshShapes::addTriangle(m, {a, n, {0, 0}}, {b, n, {1, 0}}, {c, n, {1, 1}});
        MeshShapes::addTriangle(m, {a, n, {0, 0}}, {c, n, {1, 1}}, {d, n, {0, 1}});
    };
    for (int i = 0; i < kCellsU; ++i) {
        for (int j = 0; j < 3; ++j) {
            const float h = height(i, j);
            const float u0 = us[static_cast<std::size_t>(i)];
            const float u1 = us[static_cast<std::size_t>(i + 1)];
            const float v0 = vs[static_cast<std::size_t>(j)];
            const float v1 = vs[static_cast<std::size_t>(j + 1)];
            // The rim is lit up by its shade, so the tile reads as one with or without its lip.
            const float shade = h == kTop ? kRimShade : 1.0f;
            const MeshVertex a{at(i, j, h), Vec3::up(), {u0, v0}, shade};
            const MeshVertex b{at(i + 1, j, h), Vec3::up(), {u1, v0}, shade};
            const MeshVertex c{at(i + 1, j + 1, h), Vec3::up(), {u1, v1}, shade};
            const MeshVertex d{at(i, j + 1, h), Vec3::up(), {u0, v1}, shade};
            MeshShapes::addTriangle(m, a, b, c);
            MeshShapes::addTriangle(m, a, c, d);
            if (j == 0 && !coarse) {
                // The underside, one strip across the whole radius.
                const Vec3 down = -Vec3::up();
                MeshShapes::addTriangle(m, {at(i, 0, kBottom), down, {u0, 0}},
                                        {at(i + 1, 3, kBottom), down, {u1, 1}},
                                        {at(i + 1, 0, kBottom), down, {u1, 0}});
                MeshShapes::addTriangle(m, {at(i, 0, kBottom), down, {u0, 0}},
                                        {at(i, 3, kBottom), down, {u0, 1}},
                                        {at(i + 1, 3, kBottom), down, {u1, 1}});
            }
            const Vec3 mid = centre(i, j);
            if (coarse) {
                if (j == 0) {
                    wall(at(i, 0, 0), at(i + 1, 0, 0), kBottom, h, at(i, 0, 0) * 2.0f - mid);
                }
                if (j == 2) {
                    wall(at(i, 3, 0), at(i + 1, 3, 0), kBottom, h, at(i, 3, 0) * 2.0f - mid);
                }
                continue;
            }
            // Steps into the sunken panel, seen from the rim cells that border it.
            if (i + 1 < kCellsU && height(i + 1, j) < h) {
                wall(at(i + 1, j, 0), at(i + 1, j + 1, 0), height(i + 1, j), h, centre(i + 1, j));
            }
            if (i > 0 && height(i - 1, j) < h) {
                wall(at(i, j, 0), at(i, j + 1, 0), height(i - 1, j), h, centre(i - 1, j));
            }
            if (j + 1 < 3 && height(i, j + 1) < h) {
                wall(at(i, j + 1, 0), at(i + 1, j + 1, 0), height(i, j + 1), h, centre(i, j + 1));
            }
            if (j > 0 && height(i, j - 1) < h) {
                wall(at(i, j, 0), at(i + 1, j, 0), height(i, j - 1), h, centre(i, j - 1));
            }
            // The outside.
            const auto outward = [&](const Vec3& p0, const Vec3& p1) {
                wall(p0, p1, kBottom, h, (p0 + p1) - mid);
            };
            if (i == 0) {
                outward(at(0, j, 0), at(0, j + 1, 0));
            }
            if (i == kCellsU - 1) {
                outward(at(kCellsU, j, 0), at(kCellsU, j + 1, 0));
            }
            if (j == 0) {
                outward(at(i, 0, 0), at(i + 1, 0, 0));
            }
            if (j == 2) {
                outward(at(i, 3, 0), at(i + 1, 3, 0));
            }
        }
    }
    return m;
}

MeshData DropMeshes::ringSegmentTrim(int variant) {
    // A slim lip along the segment's outer edge, where the ring meets the tube's wall: the
    // segment's decoration, which may stay when the segment itself is hidden, so it must leave
    // the ring open (the ball passes between radius 1.25 and 1.75).
    constexpr float kHalfArc = 15.0f * kPi / 180.0f;
    constexpr float kWidth = 0.06f;
    constexpr float kTop = 0.16f;
    constexpr float kBottom = -0.14f;
    constexpr int kSteps = 12;
    const SegmentEdges edges = segmentEdges(variant);
    const auto angleAt = [](int i) {
        return -kHalfArc + 2 * kHalfArc * static_cast<float>(i) / kSteps;
    };
    const auto at = [&](int i, float inset, float y) {
        const float u = static_cast<float>(i) / kSteps;
        return MeshShapes::polar(edges.outer(u) - inset, angleAt(i), y);
    };
    MeshData m;
    // Each face turned towards `outward`, since closed meshes show only their front faces.
    const auto face = [&m](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                           const Vec3& outward) {
        if (MeshShapes::faceNormal(a, b, c).dot(outward) >= 0.0f) {
            MeshShapes::addFlatQuad(m, a, b, c, d);
        } else {
            MeshShapes::addFlatQuad(m, a, d, c, b);
        }
    };
    for (int i = 0; i < kSteps; ++i) {
        const int j = i + 1;
        const Vec3 out = MeshShapes::polar(1.0f, (angleAt(i) + angleAt(j)) * 0.5f, 0.0f);
        face(at(i, kWidth, kTop), at(j, kWidth, kTop), at(j, 0, kTop), at(i, 0, kTop), Vec3::up());
        face(at(i, kWidth, kBottom), at(j, kWidth, kBottom), at(j, 0, kBottom), at(i, 0, kBottom),
             -Vec3::up());
        face(at(i, 0, kBottom), at(j, 0, kBottom), at(j, 0, kTop), at(i, 0, kTop), out);
        face(at(i, kWidth, kBottom), at(j, kWidth, kBottom), at(j, kWidth, kTop),
             at(i, kWidth, kTop), -out);
    }
    for (const int end : {0, kSteps}) {
        const float a = angleAt(end);
        const Vec3 along = Vec3{std::cos(a), 0.0f, -std::sin(a)} * (end == 0 ? -1.0f : 1.0f);
        face(at(end, kWidth, kBottom), at(end, 0, kBottom), at(end, 0, kTop), at(end, kWidth, kTop),
             along);
    }
    return m;
}

MeshData DropMeshes::character(int index) {
    // Six ball characters about 1 across, told apart by their shapes; their faces look along
    // +z and up a little, towards a camera above.
    MeshData m;
    constexpr float r = 0.42f;
    switch (index) {
        case 1:  // a cat: pointed ears
            MeshShapes::addSphere(m, {}, r, 14, 20);
            for (float side : {-1.0f, 1.0f}) {
                MeshShapes::addCone(m, Vec3{0.2f * side, 0.3f, 0.05f},
                                    Vec3{0.3f * side, 0.5f, 0.02f}, 0.12f, 8, 0.9f);
            }
            addEyes(m, r);
            break;
        case 2:  // spiky
            MeshShapes::addSphere(m, {}, r * 0.9f, 14, 20);
            for (int i = 0; i < 14; ++i) {
                const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 14.0f;
                const float ring = std::sqrt(1.0f - y * y);
                const float a = static_cast<float>(i) * 2.39996f;
                const Vec3 d{ring * std::sin(a), y, ring * std::cos(a)};
                MeshShapes::addCone(m, d * (r * 0.8f), d * 0.5f, 0.09f, 6, 0.8f);
            }
            addEyes(m, r * 0.9f);
            break;
        case 3:  // a rounded cube
            MeshShapes::addBox(m, {}, {0.36f, 0.36f, 0.36f});
            MeshShapes::addSphere(m, {}, 0.46f, 10, 16, 0.95f);
            addEyes(m, 0.45f);
            break;
        case 4:  // a planet with a ring
            MeshShapes::addSphere(m, {}, r * 0.85f, 14, 20);
            MeshShapes::addFlatRing(m, {}, 0.42f, 0.5f, 0.03f, 32, 1.4f);
            addEyes(m, r * 0.85f);
            break;
        case 5:  // a faceted gem
            MeshShapes::addSphere(m, {}, 0.47f, 4, 6, 1.0f, {1.0f, 1.05f, 1.0f});
            addEyes(m, 0.4f);
            break;
        default:  // the classic ball with a band
            MeshShapes::addSphere(m, {}, r, 16, 24);
            MeshShapes::addFlatRing(m, {}, 0.0f, r * 1.02f, 0.06f, 32, 1.35f);
            addEyes(m, r);
            break;
    }
    return m;
}

MeshData DropMeshes::banana() {
    // A curved capsule swept along an arc: 1 long along x, bent within 0.4 in y, with dark tips.
    MeshData m;
    constexpr int kSteps = 16;
    constexpr int kSectors = 12;
    const auto centreAt = [](float t) {
        const float s = 2.0f * t - 1.0f;
        return Vec3{0.48f * s, 0.07f - 0.14f * s * s, 0.0f};
    };
    // sin(pi) rounds to a hair below zero in floats, where the power would make the far tip's
    // corners not-a-number.
    const auto radiusAt = [](float t) {
        return 0.02f + 0.1f * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.6f);
    };
    const auto shadeAt = [](float t) { return (t < 0.08f || t > 0.92f) ? 0.3f : 1.0f; };
    const auto vertex = [&](int step, int sector) {
        const float t = static_cast<float>(step) / kSteps;
        const float dt = 0.001f;
        const Vec3 tangent = (centreAt(t + dt) - centreAt(t - dt)).normalized();
        const Vec3 side{0, 0, 1};
        const Vec3 up = side.cross(tangent).normalized();
        const float a = 2 * kPi * static_cast<float>(sector) / kSectors;
        const Vec3 n = up * std::cos(a) + side * std::sin(a);
        return MeshVertex{centreAt(t) + n * radiusAt(t),
                          n,
                          {t, static_cast<float>(sector) / kSectors},
                          shadeAt(t)};
    };
    for (int i = 0; i < kSteps; ++i) {
        for (int s = 0; s < kSectors; ++s) {
            const MeshVertex a = vertex(i, s);
            const MeshVertex b = vertex(i + 1, s);
            const MeshVertex c = vertex(i + 1, s + 1);
            const MeshVertex d = vertex(i, s + 1);
            MeshShapes::addTriangle(m, a, b, c);
            MeshShapes::addTriangle(m, a, c, d);
        }
    }
    return m;
}

MeshData DropMeshes::pickup() {
    // A six-sided crystal in a ring: the power pickup, about 1 across.
    MeshData m;
    constexpr int kSides = 6;
    for (int s = 0; s < kSides; ++s) {
        const float a0 = 2 * kPi * static_cast<float>(s) / kSides;
        const float a1 = 2 * kPi * static_cast<float>(s + 1) / kSides;
        const Vec3 p0 = MeshShapes::polar(0.3f, a0, 0);
        const Vec3 p1 = MeshShapes::polar(0.3f, a1, 0);
        for (const Vec3& tip : {Vec3{0, 0.5f, 0}, Vec3{0, -0.5f, 0}}) {
            const Vec3 n = MeshShapes::faceNormal(p0, p1, tip);
            const Vec3 out = n.dot(p0 + p1 + tip) < 0.0f ? -n : n;
            const float shade = (s % 2 == 0) ? 1.0f : 0.8f;
            MeshShapes::addTriangle(m, {p0, out, {0, 0}, shade}, {p1, out, {1, 0}, shade},
                                    {tip, out, {0.5f, 1}, shade});
        }
    }
    MeshShapes::addFlatRing(m, {}, 0.4f, 0.5f, 0.04f, 32, 1.3f);
    return m;
}

}  // namespace quorvik
