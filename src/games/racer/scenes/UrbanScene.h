#pragma once

namespace quorvik {

class World;

// The racer level "UrbanGameplay".
class UrbanScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
