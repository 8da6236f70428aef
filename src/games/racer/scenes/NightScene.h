#pragma once

namespace quorvik {

class World;

// The racer level "NightGameplay".
class NightScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
