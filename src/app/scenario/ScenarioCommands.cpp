/*
 * Holds the table that maps a scenario verb to its command and a check kind to its check, each as
 * a validator with the function that does the work. The groups of commands fill it once, and after
 * that it is only read.
 */
#include "app/scenario/ScenarioCommands.h"

#include "app/scenario/ScenarioAppCommands.h"
#include "app/scenario/ScenarioChecks.h"
#include "app/scenario/ScenarioDriveCommands.h"
#include "app/scenario/ScenarioInputCommands.h"
#include "app/scenario/ScenarioLookChecks.h"
#include "app/scenario/ScenarioSetupCommands.h"
#include "app/scenario/ScenarioVisibleCheck.h"
#include "app/scenario/ScenarioWorldCommands.h"

namespace quorvik {

const ScenarioCommands& ScenarioCommands::shared() {
    // Built on the first call. The groups must not call shared() while they are adding, since that
    // would enter this initialisation again.
    static const ScenarioCommands table = [] {
        ScenarioCommands t;
        ScenarioSetupCommands::addTo(t);
        ScenarioDriveCommands::addTo(t);
        ScenarioInputCommands::addTo(t);
        ScenarioWorldCommands::addTo(t);
        ScenarioChecks::addTo(t);
        ScenarioAppCommands::addTo(t);
        ScenarioLookChecks::addTo(t);
        ScenarioVisibleCheck::addTo(t);
        return t;
    }();
    return table;
}

void ScenarioCommands::addCommand(std::string verb, Validate validate, Run run) {
    // Adding a verb twice keeps the later entry.
    commands_[std::move(verb)] = {std::move(validate), std::move(run)};
}

void ScenarioCommands::addCheck(std::string kind, Validate validate, Evaluate evaluate) {
    checks_[std::move(kind)] = {std::move(validate), std::move(evaluate)};
}

// Gives nullptr for an unknown verb. The pointer leads into the table, so it stays good only as
// long as that entry does.
const ScenarioCommands::Command* ScenarioCommands::command(std::string_view verb) const {
    auto it = commands_.find(verb);
    return it != commands_.end() ? &it->second : nullptr;
}

const ScenarioCommands::Check* ScenarioCommands::check(std::string_view kind) const {
    auto it = checks_.find(kind);
    return it != checks_.end() ? &it->second : nullptr;
}

}  // namespace quorvik
