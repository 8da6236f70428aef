#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/scenario/ScenarioLine.h"

namespace quorvik {

class ScenarioRunner;

// What a check found: whether it holds, and what was there (for the FAIL line).
struct CheckResult {
    bool holds = false;
    std::string found;
};

// The scenario language: every command and every check, each with a validation that runs
// before anything else (an error text, or empty when the words are right) and its action.
class ScenarioCommands {
  public:
    using Validate = std::function<std::string(const ScenarioWords& args)>;
    using Run = std::function<void(ScenarioRunner& runner, const ScenarioWords& args)>;
    using Evaluate = std::function<CheckResult(ScenarioRunner& runner, const ScenarioWords& args)>;

    struct Command {
        Validate validate;
        Run run;
    };
    struct Check {
        Validate validate;
        Evaluate evaluate;
    };

    static const ScenarioCommands& shared();

    void addCommand(std::string verb, Validate validate, Run run);
    void addCheck(std::string kind, Validate validate, Evaluate evaluate);
    const Command* command(std::string_view verb) const;
    const Check* check(std::string_view kind) const;

  private:
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, Check, std::less<>> checks_;
};

}  // namespace quorvik
