/*
 * Parses the command line and hands over to one mode, whose result becomes the exit status. The
 * modes are tested in a fixed order: describe wins over monkey, monkey over a scenario, and App
 * runs when none is chosen.
 */
#include "app/App.h"
#include "app/AppOptions.h"
#include "app/ClassDescriber.h"
#include "app/monkey/Monkey.h"
#include "app/scenario/ScenarioRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace quorvik;
    AppOptions options;
    int exitCode = 0;
    if (!AppOptions::parse(argc, argv, options, exitCode)) {
        return exitCode;
    }
    if (options.describe) {
        return ClassDescriber::print(*options.describe, std::cout);
    }
    if (options.monkey) {
        Monkey monkey(std::cout);
        return monkey.run({*options.monkey, options.seed.value_or(1), options.dataDir});
    }
    if (!options.scenario.empty()) {
        ScenarioRunner runner(std::cout);
        return runner.run({options.scenario, options.dataDir, options.seed.value_or(1)});
    }
    return App(std::move(options)).run();
}
