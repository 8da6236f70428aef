#pragma once

namespace quorvik {

class World;

// The racer level "cityGameplay".
class CityScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
