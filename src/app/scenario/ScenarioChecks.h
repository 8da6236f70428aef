#pragma once

namespace quorvik {

class ScenarioCommands;

// The checks (`expect KIND ...`, and `until KIND ... [within S]`) and the print commands.
class ScenarioChecks {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
