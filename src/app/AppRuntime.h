#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/ads/AdSandboxSettings.h"

namespace quorvik {

class Clock;
class Runtime;

// Puts the app's runtime together: the build table, the described classes and the platform
// services, the same way for the window, headless runs and scenarios.
class AppRuntime {
  public:
    struct Settings {
        bool headless = true;
        std::filesystem::path dataFolder;  // screenshots go below it
        AdSandboxSettings ads = AdSandboxSettings::forHeadless();
    };

    static std::unique_ptr<Runtime> create(std::unique_ptr<Clock> clock, std::uint64_t seed,
                                           const Settings& settings);
    // Enters every described class in the registry (idempotent).
    static void registerClasses();
};

}  // namespace quorvik
