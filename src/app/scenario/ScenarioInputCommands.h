#pragma once

namespace quorvik {

class ScenarioCommands;

// The player's hands: pointer, keys, tilt and clicks on objects. Held input stays until it is
// changed. Screen points are pixels from the bottom-left corner, y up.
class ScenarioInputCommands {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
