#pragma once

namespace quorvik {

class World;
struct RacerLook;

// Builds one racer level: the race controller, the two leapfrogging road blocks with their
// coins, pickups and roadside, the follow camera, the HUD, the continue offer, the end menu and
// the rating page. The four levels differ only in their RacerLook.
class RacerLevel {
  public:
    static void build(World& world, const RacerLook& look);
};

}  // namespace quorvik
