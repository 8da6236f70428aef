#pragma once

#include "platform/content/MeshData.h"

namespace quorvik {

// The racer's meshes: the six bikes with their riders, the traffic vehicles, street lights,
// trees, coins and pickups, each to the size its catalogue entry gives it (RacerContent). Vehicles
// face +z and stand on y = 0; darker shades draw tyres and glass, shades above 1 draw lamps that
// glow.
class RoadMeshes {
  public:
    static constexpr int kBikes = 6;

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
