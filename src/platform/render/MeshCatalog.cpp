/*
 * Answers questions about meshes from one table of names and local boxes, built on first use and
 * constant afterwards. bounds() searches it, has() relies on bounds(), and names() lists it in
 * table order. The functions that compose a name only join a prefix and a number, so their results
 * match the table just as long as both use the same spelling and range.
 */
#include "platform/render/MeshCatalog.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorvik {

namespace {

// The name is a view that owns no text. Entries are made from string literals, which live as long
// as the program; a view of a temporary string would dangle.
struct Entry {
    std::string_view name;
    Bounds bounds;
};

// The box around a 30 degree slice centred on +z. It is widest at the outer corners, 2 * sin 15 =
// 0.518 to either side. Its near side is at the inner corners, 1 * cos 15 = 0.966, which is closer
// than the inner edge's middle at 1; its far side is the outer edge's middle at 2.
Bounds ringSegmentBounds() {
    const float halfArc = 15.0f * std::numbers::pi_v<float> / 180.0f;
    const float inner = 1.0f;
    const float outer = 2.0f;
    const float halfThickness = 0.125f;
    return {{-outer * std::sin(halfArc), -halfThickness, inner * std::cos(halfArc)},
            {outer * std::sin(halfArc), halfThickness, outer}};
}

// The lip stands a little proud of the segment above and below.
Bounds ringSegmentTrimBounds() {
    // Only the height differs: -0.125 - 0.015 = -0.14 below and 0.125 + 0.035 = 0.16 above.
    Bounds b = ringSegmentBounds();
    b.min.y = -0.14f;
    b.max.y = 0.16f;
    return b;
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t = {
            {"quad", Bounds::around({}, {0.5f, 0.5f, 0.0f})},
            {"plane", Bounds::around({}, {5.0f, 0.0f, 5.0f})},
            {"box", Bounds::around({}, {0.5f, 0.5f, 0.5f})},
            {"sphere", Bounds::around({}, {0.5f, 0.5f, 0.5f})},
            {"cylinder", Bounds::around({}, {0.5f, 1.0f, 0.5f})},
            {"tube", Bounds::around({}, {0.5f, 0.5f, 0.5f})},
            {"banana", Bounds::around({}, {0.5f, 0.2f, 0.2f})},
            {"pickup", Bounds::around({}, {0.5f, 0.5f, 0.5f})},
            {"car", Bounds::around({0.0f, 0.75f, 0.0f}, {1.0f, 0.75f, 2.25f})},
            {"van", Bounds::around({0.0f, 1.15f, 0.0f}, {1.06f, 1.15f, 2.55f})},
            {"truck", Bounds::around({0.0f, 1.8f, 0.0f}, {1.32f, 1.8f, 5.1f})},
            {"bus", Bounds::around({0.0f, 1.68f, 0.0f}, {1.32f, 1.68f, 5.6f})},
            {"street_light", Bounds::around({1.0f, 3.6f, 0.0f}, {1.3f, 3.6f, 0.3f})},
            {"tree", Bounds::around({0.0f, 1.5f, 0.0f}, {0.6f, 1.5f, 0.6f})},
            {"coin", Bounds::around({}, {0.5f, 0.5f, 0.07f})},
            {"magnet", Bounds::around({}, {0.5f, 0.5f, 0.15f})},
            {"nitrous", Bounds::around({}, {0.25f, 0.5f, 0.25f})},
        };
        // The constant sets the array's length. Raising it without adding names leaves empty views
        // that would enter the table as meshes with an empty name; too many names do not compile.
        // The same holds for the arrays below.
        static constexpr std::array<std::string_view, MeshCatalog::kBikes> bikes = {
            "bike_0", "bike_1", "bike_2", "bike_3", "bike_4", "bike_5"};
        for (std::string_view bike : bikes) {
            t.push_back({bike, Bounds::around({0.0f, 0.75f, 0.0f}, {0.45f, 0.75f, 1.15f})});
        }
        static constexpr std::array<std::string_view, MeshCatalog::kRingSegmentVariants> rings = {
            "ring_segment_0", "ring_segment_1", "ring_segment_2",
            "ring_segment_3", "ring_segment_4", "ring_segment_5"};
        for (std::string_view ring : rings) {
            t.push_back({ring, ringSegmentBounds()});
        }
        static constexpr std::array<std::string_view, MeshCatalog::kRingSegmentVariants> trims = {
            "ring_segment_trim_0", "ring_segment_trim_1", "ring_segment_trim_2",
            "ring_segment_trim_3", "ring_segment_trim_4", "ring_segment_trim_5"};
        for (std::string_view trim : trims) {
            t.push_back({trim, ringSegmentTrimBounds()});
        }
        static constexpr std::array<std::string_view, MeshCatalog::kCharacters> characters = {
            "character_0", "character_1", "character_2",
            "character_3", "character_4", "character_5"};
        for (std::string_view character : characters) {
            t.push_back({character, Bounds::around({}, {0.5f, 0.5f, 0.5f})});
        }
        return t;
    }();
    return table;
}

}  // namespace

// A linear search for the exact name, case included.
std::optional<Bounds> MeshCatalog::bounds(std::string_view name) {
    for (const Entry& e : entries()) {
        if (e.name == name) {
            return e.bounds;
        }
    }
    return std::nullopt;
}

std::vector<std::string> MeshCatalog::names() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) {
        out.emplace_back(e.name);
    }
    return out;
}

// The index is not checked: character(2) names an entry, but character(6) gives "character_6", for
// which has() is false.
std::string MeshCatalog::character(int index) {
    return "character_" + std::to_string(index);
}

std::string MeshCatalog::bike(int look) {
    return "bike_" + std::to_string(look);
}

std::string MeshCatalog::ringSegment(int variant) {
    return "ring_segment_" + std::to_string(variant);
}

}  // namespace quorvik
