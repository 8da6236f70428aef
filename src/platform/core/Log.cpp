/*
 * Each line funnels through write(), which appends it to the kept list, counts it and then prints
 * it, with a separate switch for keeping and for printing. The switches, the list, the count and
 * the spdlog logger live in one shared state that the static methods read and change. The logger
 * is made by the first line that is actually printed, so a run with the console off never creates
 * it.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace quorvik {

namespace {

// The memory copy is capped so a long soak run does not grow without bound; the oldest half
// is dropped when the cap is reached.
constexpr std::size_t kMaxKeptLines = 200000;

struct LogState {
    std::vector<LogLine> lines;
    std::uint64_t written = 0;
    bool memory = true;
    bool console = true;
    bool consoleDebug = false;
    std::shared_ptr<spdlog::logger> logger;
};

LogState& state() {
    // Built on first use, so a line logged while another file's globals are being constructed
    // still finds it ready.
    static LogState s;
    return s;
}

spdlog::logger& logger() {
    auto& s = state();
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("quorvik");
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // spdlog starts a logger at info level, which would drop the debug lines that consoleDebug
        // lets through.
        s.logger->set_level(spdlog::level::debug);
    }
    return *s.logger;
}

}  // namespace

void Log::debug(std::string_view text) {
    write(LogLevel::Debug, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

const std::vector<LogLine>& Log::lines() {
    return state().lines;
}

std::uint64_t Log::written() {
    return state().written;
}

void Log::clearMemory() {
    state().lines.clear();
}

std::size_t Log::count(std::string_view text) {
    const auto& lines = state().lines;
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == text; }));
}

void Log::setMemoryEnabled(bool enabled) {
    auto& s = state();
    s.memory = enabled;
    if (!enabled) {
        // Swapping with an empty vector gives the storage back; clear() would keep the capacity.
        std::vector<LogLine>().swap(s.lines);
    }
}

void Log::setConsoleEnabled(bool enabled) {
    state().console = enabled;
}
void Log::setConsoleDebug(bool enabled) {
    state().consoleDebug = enabled;
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (s.memory) {
        // At 200000 lines the oldest 100000 go in one erase, so the shifting cost comes once per
        // 100000 lines. Indexes into lines() held across a write can therefore move.
        if (s.lines.size() >= kMaxKeptLines) {
            s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
        }
        s.lines.push_back({level, std::string(text)});
    }
    ++s.written;
    if (!s.console) {
        return;
    }
    switch (level) {
        case LogLevel::Debug:
            if (s.consoleDebug) {
                // The text goes in as an argument, not as the format, so braces inside it print as
                // they are.
                logger().debug("{}", text);
            }
            break;
        case LogLevel::Warning:
            logger().warn("{}", text);
            break;
        case LogLevel::Error:
            logger().error("{}", text);
            break;
    }
}

}  // namespace quorvik
