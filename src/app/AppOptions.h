#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvik {

// The executable's command line.
struct AppOptions {
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::string scene;
    std::string dataDir;
    std::optional<std::uint64_t> seed;

    // Parses argv. On --help it prints the help and sets exitCode 0; on a wrong option it prints
    // what is wrong and sets exitCode 2. Returns false when the program should exit.
    static bool parse(int argc, char** argv, AppOptions& out, int& exitCode);
};

}  // namespace quorvik
