// The scenario parser on arbitrary text: every line is tokenised and checked against the
// command table, as a run does before anything runs. Nothing may crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "app/AppRuntime.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quorvik::Log::setConsoleEnabled(false);
    quorvik::AppRuntime::registerClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ostream discard(nullptr);
    quorvik::ScenarioRunner runner(discard);
    runner.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
