#pragma once

namespace quorvik {

class World;

// Where the ad and device services stand in the scenes: one function per scene, called by its
// builder.
class AdPlacement {
  public:
    // The first scene: the app-wide ad keeper with the video network, push and screenshot key
    // beside it, and the secondary network's interstitial and banner adapters. All survive
    // every load.
    static void firstScene(World& world);
    // The drop game's play scene: its primary-network controller, the secondary rewarded video
    // and the house ads.
    static void dropPlayScene(World& world);
    // A racer level: the secondary rewarded video of its continue offer.
    static void racerLevel(World& world);
};

}  // namespace quorvik
