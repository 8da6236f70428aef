/*
 * Defines templates of the drop game: one ring segment per mesh variant and a score popup. define
 * stores builders under names in the world's template table, and a builder makes its object when
 * it is called with a world. The segments share the two materials passed in, and each joins mesh,
 * trigger hull and rim under one root.
 */
#include "scenes/DropTemplates.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "drop/run/RingController.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/render/MeshCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"

namespace quorvik {

namespace {

// The segment mesh spans radius 1 to 2; this widens it to the drop game's rings (2 to 4).
constexpr float kSegmentScale = 2.0f;
// The edge stands a little proud of the segment, so it reads as a rim.
constexpr Vec3 kEdgeScale{1.02f, 1.6f, 1.02f};
constexpr float kPopupFontSize = 90.0f;

// The corners of one twelfth of the flat ring, and the middle of its outer arc.
std::vector<Vec3> segmentHull() {
    // A twelfth of the ring is 30 degrees, so each side lies 15 from the +z axis. A corner at
    // radius 2 is at x 0.52, z 1.93.
    const float half = 15.0f * std::numbers::pi_v<float> / 180.0f;
    const float thickness = 0.125f;
    std::vector<Vec3> points;
    for (float y : {-thickness, thickness}) {
        for (float angle : {-half, half}) {
            for (float radius : {1.0f, 2.0f}) {
                points.push_back({radius * std::sin(angle), y, radius * std::cos(angle)});
            }
        }
        // Without this point the hull's outer side would be a straight chord at z 1.93, short of
        // the arc at 2.
        points.push_back({0.0f, y, 2.0f});
    }
    return points;
}

SceneObject& buildSegment(World& world, int variant, const std::shared_ptr<Material>& material,
                          const std::shared_ptr<Material>& edgeMaterial) {
    SceneObject& root = SceneKit::object(world, DropTemplates::segment(variant));
    root.setTag("Save");
    root.transform().setLocalScale({kSegmentScale, 1.0f, kSegmentScale});
    root.add<RingController>().normalColor = material;
    SceneKit::mesh(root, MeshCatalog::ringSegment(variant), material);
    auto& hull = root.add<ConvexHullCollider>();
    hull.setPoints(segmentHull());
    hull.setTrigger(true);
    SceneObject& edge = SceneKit::object(world, "Edge", &root);
    // The rim inherits the root's scale: 2 times 1.02 puts its outer edge at 4.08, just outside
    // the segment's 4.
    edge.transform().setLocalScale(kEdgeScale);
    SceneKit::mesh(edge, MeshCatalog::ringSegment(variant), edgeMaterial);
    return root;
}

SceneObject& buildBananaPopup(World& world) {
    SceneObject& root = SceneKit::object(world, "BananaScore");
    root.add<UiRect>(Vec2{300.0f, 150.0f});
    // A copy shows nothing until its scale is raised from zero.
    root.transform().setLocalScale(Vec3::zero());
    SceneKit::label(world, "Amount", root, {}, "+5", kPopupFontSize, Color::bytes(255, 226, 74));
    return root;
}

}  // namespace

const char* DropTemplates::segment(int variant) {
    static constexpr const char* kNames[] = {"Segment0", "Segment1", "Segment2",
                                             "Segment3", "Segment4", "Segment5"};
    // There is no range check: variant must be 0 to 5, so the variant count that define loops over
    // may not pass six.
    return kNames[variant];
}

void DropTemplates::define(World& world, const std::shared_ptr<Material>& segmentMaterial,
                           const std::shared_ptr<Material>& edgeMaterial) {
    for (int v = 0; v < MeshCatalog::kRingSegmentVariants; ++v) {
        // Captured by value, because the builder can run after define has returned; the shared
        // pointers keep the materials alive.
        world.templates().define(segment(v), [v, segmentMaterial, edgeMaterial](World& w) {
            return &buildSegment(w, v, segmentMaterial, edgeMaterial);
        });
    }
    world.templates().define(kBananaPopup, [](World& w) { return &buildBananaPopup(w); });
}

}  // namespace quorvik
