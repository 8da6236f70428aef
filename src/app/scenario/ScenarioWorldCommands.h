#pragma once

namespace quorvik {

class ScenarioCommands;

// The simulated world around the app: screen, phone clock, network, sandbox ads and push
// messages, with the checks of what the app did to it (addresses opened, shares, quitting,
// vibration, ads shown, screenshots).
class ScenarioWorldCommands {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
