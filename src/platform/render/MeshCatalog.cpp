#include "platform/render/MeshCatalog.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorvik {

namespace {

struct Entry {
    std::string_view name;
    Bounds bounds;
};

Bounds ringSegmentBounds() {
    const float halfArc = 15.0f * std::numbers::pi_v<float> / 180.0f;
    const float inner = 1.0f;
    const float outer = 2.0f;
    const float halfThickness = 0.125f;
    return {{-outer * std::sin(halfArc), -halfThickness, inner * std::cos(halfArc)},
            {outer * std::sin(halfArc), halfThickness, outer}};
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
        };
        static constexpr std::array<std::string_view, MeshCatalog::kRingSegmentVariants> rings = {
            "ring_segment_0", "ring_segment_1", "ring_segment_2",
            "ring_segment_3", "ring_segment_4", "ring_segment_5"};
        for (std::string_view ring : rings) {
            t.push_back({ring, ringSegmentBounds()});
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

std::string MeshCatalog::character(int index) { return "character_" + std::to_string(index); }

std::string MeshCatalog::ringSegment(int variant) {
    return "ring_segment_" + std::to_string(variant);
}

}  // namespace quorvik
