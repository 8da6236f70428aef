#pragma once

namespace quorvik {

class ScenarioCommands;

// Checks of what an object looks like (rotation, material colours and texture offsets),
// of the banners standing now, and the `timescale` command.
class ScenarioLookChecks {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
