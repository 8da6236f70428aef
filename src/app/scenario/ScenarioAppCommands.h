#pragma once

namespace quorvik {

class ScenarioCommands;

// The app's life as a whole: restarting it on the same data, destroying an object as a test
// fixture, and counting scene load requests.
class ScenarioAppCommands {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
