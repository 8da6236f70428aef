#pragma once

namespace quorvik {

class ScenarioCommands;

// Commands that run frames and act as the player would: frames, seconds, calls, input.
class ScenarioDriveCommands {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
