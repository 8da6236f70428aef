#pragma once

namespace quorvik {

class World;

// The drop game's play scene, "GamePlay": the glowing tube, a stack of platform sets 200 units
// tall, the ball with its six characters, the following camera, the drag area, the recycling
// trigger, the heads-up display and the pieces of the continue offer and game-over panel.
class GamePlayScene {
  public:
    static void build(World& world);
    // The same with `sets` platform sets in the stack instead of the designer's ten (bigger
    // scenes for benchmarks; sets beyond the tenth repeat the first ten's bananas).
    static void buildWithSets(World& world, int sets);
};

}  // namespace quorvik
