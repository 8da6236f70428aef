#pragma once

#include <string>

namespace quorvik {

class SceneLibrary;
struct SceneNode;

// The racer's road as a scene generator ("RoadBlocks"): one block per name in `blocks`, the
// first at depth `start`, each next one `length` behind it, each a trigger that moves it on
// ahead by the blocks' whole length when the rider enters it (RoadGenerator). A block holds the
// road and its verges (the `road` and `verge` materials) between two `kerb`s, rows of `coin`s
// (one row per entry of `coinLanes`, `coinsPerRow` coins each, `coinSpacing` apart), the
// `pickups` templates at their own places, and lots of `lotLength` along each side with trees
// (`tree`) or buildings (one of the `buildings` materials each, `floors` times the city's
// height) as `roadside` says: Trees, Buildings or Mixed. Optional: `streetLight` every
// `lightSpacing` on alternate sides, with pools of light (`lightPool`) under them, and `sheen`,
// the fields of a drifting texture on the road (uvscro).
class RoadBlocks {
  public:
    static constexpr const char* kName = "RoadBlocks";

    static void define(SceneLibrary& library);
    static bool generate(const SceneNode& parameters, SceneNode& objects, std::string& error);
};

}  // namespace quorvik
