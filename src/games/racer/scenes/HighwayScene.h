#pragma once

namespace quorvik {

class World;

// The racer level "highWayGameplay".
class HighwayScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
