#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "drop/content/DropMeshes.h"
#include "platform/content/ContentCatalog.h"
#include "scenes/GameContent.h"

namespace quorvik {
namespace {

// The meshes of the drop game, whose camera fades what passes close to it, and the plain shapes.
bool fadesInItsScene(const std::string& name) {
    static const std::string kPlain[] = {"quad",     "plane", "box",    "sphere",
                                         "cylinder", "tube",  "banana", "pickup"};
    return name.starts_with("ring_segment_") || name.starts_with("character_") ||
           std::find(std::begin(kPlain), std::end(kPlain), name) != std::end(kPlain);
}

bool finite(const MeshVertex& v) {
    return std::isfinite(v.position.x + v.position.y + v.position.z + v.normal.x + v.normal.y +
                         v.normal.z + v.uv.x + v.uv.y + v.shade);
}

// Every corner of every mesh is a number (a corner that is not drops its triangles), and the
// renderer may trust the catalogue's boxes to hold what it draws: it leaves out what the camera
// cannot see by them and, in the drop game, what has faded out near the eye, so a mesh poking out
// of its box would vanish while part of it still shows.
TEST(MeshBounds, BuiltMeshesAreFiniteAndTheDropGamesLieWithinTheirBoxes) {
    constexpr float kRounding = 1e-4f;
    GameContent::registerAll();
    const ContentCatalog& catalog = ContentCatalog::shared();
    int boxed = 0;
    for (const std::string& name : catalog.meshNames()) {
        const ContentCatalog::MeshEntry* entry = catalog.mesh(name);
        ASSERT_NE(entry, nullptr) << name;
        const Bounds* box = &entry->bounds;
        const Bounds tolerant =
            Bounds::around(box->center(), box->size() * 0.5f + Vec3::one() * kRounding);
        const bool checkBox = fadesInItsScene(name);
        boxed += checkBox ? 1 : 0;
        for (const bool coarse : {false, true}) {
            const ContentCatalog::MeshMaker& make = coarse ? entry->makeCoarse : entry->make;
            if (!make) {
                EXPECT_TRUE(coarse) << name << " is not built";
                continue;
            }
            const std::optional<MeshData> mesh = make();
            const char* which = coarse ? " (coarse)" : "";
            EXPECT_TRUE(std::all_of(mesh->vertices.begin(), mesh->vertices.end(), finite))
                << name << which;
            EXPECT_TRUE(!checkBox || std::all_of(mesh->vertices.begin(), mesh->vertices.end(),
                                                 [&](const MeshVertex& v) {
                                                     return tolerant.contains(v.position);
                                                 }))
                << name << which << " pokes out of its box";
        }
    }
    EXPECT_EQ(boxed, 8 + 3 * DropMeshes::kRingSegmentVariants);
}

}  // namespace
}  // namespace quorvik
