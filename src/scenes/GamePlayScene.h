#pragma once

namespace quorvik {

class World;

// The drop game's play scene, "GamePlay": the glowing tube, a stack of platform sets 200 units
// tall, the ball with its six characters, the following camera, the drag area, the recycling
// trigger, the heads-up display and the pieces of the continue offer and game-over panel.
class GamePlayScene {
  public:
    static void build(World& world);
};

}  // namespace quorvik
