#pragma once

namespace quorvik {

class ScenarioCommands;

// Set-up commands, effective at once: seed, dt, store, load, and the simulated world around the
// app (screen, clock, network, ads, push).
class ScenarioSetupCommands {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
