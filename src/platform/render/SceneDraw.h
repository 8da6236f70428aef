#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace quorvik {

// One draw of a camera's main pass, in plain data: what a graphics device draws, and what a
// recording device keeps for tests. Meshes are the catalogue's, pictures are named, and the
// program is the device's scene shader of that name with the chosen features switched on.
struct SceneDraw {
    enum class Kind {
        Meshes,     // `count` instances of `mesh` from matrix `first` of the frame's instances
        Sky,        // one full-screen triangle on the far plane
        Particles,  // `vertices`: triangles of position, uv and colour (nine floats a corner)
    };
    // Over: the colour blended over by its alpha, the picture's alpha left as it was (post
    // effects read the opaque surfaces' smoothness there).
    // Add: light added to the colour, the alpha left as it was.
    enum class Blend { Off, Over, Add };
    using Value = std::variant<float, Vec2, Vec3, Color, Mat4>;
    struct Picture {
        std::string sampler;
        std::string name;
    };

    Kind kind = Kind::Meshes;
    std::string program;
    std::set<std::string> features;
    std::vector<std::pair<std::string, Value>> values;
    // Bound to texture units 0, 1, ... in this order.
    std::vector<Picture> pictures;
    std::string mesh;
    // The mesh's lighter version for far away (the device has one: GraphicsDevice::hasCoarse).
    bool coarse = false;
    std::size_t first = 0;
    std::size_t count = 0;
    std::vector<float> vertices;
    Blend blend = Blend::Off;
    bool depthWrite = true;
    // Front faces wind clockwise on screen (a view that mirrors an axis).
    bool clockwise = false;
    // For records and tests: the render model's material drawn, by address only.
    const void* material = nullptr;

    bool hasFeature(const std::string& feature) const { return features.contains(feature); }
    // The value named `name`, or nullptr.
    const Value* value(const std::string& name) const {
        for (const auto& [n, v] : values) {
            if (n == name) {
                return &v;
            }
        }
        return nullptr;
    }
};

}  // namespace quorvik
