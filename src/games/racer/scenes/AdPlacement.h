#pragma once

namespace quorvik {

class World;

// Where the ad services stand in the scenes still built in code (the others have theirs in
// their files): one function per scene, called by its builder.
class AdPlacement {
  public:
    // A racer level: the secondary rewarded video of its continue offer.
    static void racerLevel(World& world);
};

}  // namespace quorvik
