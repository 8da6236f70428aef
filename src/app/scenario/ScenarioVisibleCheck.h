#pragma once

namespace quorvik {

class ScenarioCommands;

// `expect visible OBJECT true|false`: whether the whole of an object is on screen at the
// screen's current shape.
class ScenarioVisibleCheck {
  public:
    static void addTo(ScenarioCommands& table);
};

}  // namespace quorvik
