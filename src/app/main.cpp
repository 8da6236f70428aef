#include "app/App.h"
#include "app/AppOptions.h"
#include "app/ClassDescriber.h"
#include "app/FrameLoop.h"
#include "app/SceneChecker.h"
#include "app/monkey/Monkey.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

int main(int argc, char** argv) {
    using namespace quorvik;
    // QUORVIK_LOG=debug puts the debug lines on the console too (scene loads and the like):
    // for following a run from outside, as the browser test does through the page.
    if (const char* log = std::getenv("QUORVIK_LOG");
        log != nullptr && std::string_view(log) == "debug") {
        Log::setConsoleDebug(true);
    }
    AppOptions options;
    int exitCode = 0;
    if (!AppOptions::parse(argc, argv, options, exitCode)) {
        return exitCode;
    }
    if (options.describe) {
        return ClassDescriber::print(*options.describe, std::cout);
    }
    if (options.schema) {
        return ClassDescriber::printAll(std::cout);
    }
    if (options.checkScenes) {
        return SceneChecker::run(std::cout);
    }
    if (options.monkey) {
        Monkey monkey(std::cout);
        return monkey.run({*options.monkey, options.seed.value_or(1), options.dataDir});
    }
    if (!options.scenario.empty()) {
        ScenarioRunner runner(std::cout);
        return runner.run({options.scenario, options.dataDir, options.seed.value_or(1)});
    }
    auto app = std::make_unique<App>(std::move(options));
    const int status = app->run();
    if (status == FrameLoop::kContinues) {
        // A browser drives the app's frames from now on: the app lives as long as the page.
        app.release();
        return 0;
    }
    return status;
}
