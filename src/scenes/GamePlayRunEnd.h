#pragma once

namespace quorvik {

class GameManager;
class SceneObject;
class World;

// The play scene's end of a run, on its canvas: the game-over panel's six pieces parked off
// screen, the house-ad, rating and feedback popups at scale 0, and the continue offer's page
// parked to the right. Built after the heads-up display and before the tap-to-play overlay.
class GamePlayRunEnd {
  public:
    static void build(World& world, SceneObject& canvas, GameManager& manager);
};

}  // namespace quorvik
