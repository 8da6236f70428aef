#pragma once

#include <spdlog/fmt/fmt.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvik {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The app's log: every line goes to the console (spdlog) and to an in-memory list that tests
// and the scenario runner read back. Lines are the system's own texts, so they are kept verbatim.
// The app's own runs (the window, headless frames and demos) have no reader for the list and
// turn it off, so that a run of any length keeps its memory flat.
class Log {
  public:
    static void debug(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    template <typename... Args>
    static void debugf(fmt::format_string<Args...> format, Args&&... args) {
        debug(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void warningf(fmt::format_string<Args...> format, Args&&... args) {
        warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void errorf(fmt::format_string<Args...> format, Args&&... args) {
        error(fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines kept in memory since the start or the last clear (oldest first).
    static const std::vector<LogLine>& lines();
    static void clearMemory();
    // Every line written since the process started, cleared or dropped from memory or not: a
    // reader that remembers this figure finds the lines written after it at the end of lines().
    static std::uint64_t written();
    // How many kept lines equal `text` exactly.
    static std::size_t count(std::string_view text);
    static bool contains(std::string_view text) { return count(text) > 0; }

    // Off: lines go to the console only, and the kept ones are dropped. On by default.
    static void setMemoryEnabled(bool enabled);

    // Console output can be turned off (tests, scenario runs); the memory copy stays.
    static void setConsoleEnabled(bool enabled);
    // Debug lines are kept but only printed when asked for.
    static void setConsoleDebug(bool enabled);

  private:
    static void write(LogLevel level, std::string_view text);
};

}  // namespace quorvik
