#pragma once

#include <cstdint>
#include <memory>

namespace quorvik {

class Clock;
class Runtime;

// Puts the app's runtime together: the build table, the described classes and the platform
// services, the same way for the window, headless runs and scenarios.
class AppRuntime {
  public:
    static std::unique_ptr<Runtime> create(std::unique_ptr<Clock> clock, std::uint64_t seed,
                                           bool headless);
    // Enters every described class in the registry (idempotent).
    static void registerClasses();
};

}  // namespace quorvik
