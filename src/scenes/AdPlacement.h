#pragma once

namespace quorvik {

class World;

// Where the ad services stand in the scenes still built in code (the first scene's are in its
// file): one function per scene, called by its builder.
class AdPlacement {
  public:
    // The drop game's play scene: its primary-network controller, the secondary rewarded video
    // and the house ads.
    static void dropPlayScene(World& world);
    // A racer level: the secondary rewarded video of its continue offer.
    static void racerLevel(World& world);
};

}  // namespace quorvik
