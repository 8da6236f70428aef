#pragma once

#include <optional>
#include <string_view>

#include "frontend/gl/MeshData.h"

namespace quorvik {

// The racer's meshes: the six bikes with their riders, the traffic vehicles, street lights,
// trees, coins and pickups, each to the size the mesh catalogue gives it. Vehicles face +z and
// stand on y = 0; darker shades draw tyres and glass, shades above 1 draw lamps that glow.
class RoadMeshes {
  public:
    // The mesh named `name`, or nothing for a name that is not a racer mesh.
    static std::optional<MeshData> build(std::string_view name);

    static MeshData bike(int look);
    static MeshData car();
    static MeshData van();
    static MeshData truck();
    static MeshData bus();
    static MeshData streetLight();
    static MeshData tree();
    static MeshData coin();
    static MeshData magnet();
    static MeshData nitrous();
};

}  // namespace quorvik
