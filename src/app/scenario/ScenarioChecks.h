#pragma once

#include <string>

namespace quorvik {

class ScenarioCommands;
class ScenarioRunner;
class SceneObject;
struct ScenarioToken;

// The checks (`expect KIND ...`, and `until KIND ... [within S]`) and the print commands.
class ScenarioChecks {
  public:
    static void addTo(ScenarioCommands& table);
    // The object a check names: a quoted object name, a component, or a reference field;
    // nullptr with `error` set.
    static SceneObject* objectOf(ScenarioRunner& r, const ScenarioToken& word, std::string& error);
};

}  // namespace quorvik
