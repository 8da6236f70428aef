#pragma once

#include <cstdint>
#include <string>

namespace quorvik {

// A reading of the phone's local clock: calendar date and time of day, no time zone.
struct LocalDateTime {
    // Clock readings are also counted in ticks of 100 ns from 0001-01-01 00:00, the unit the
    // reward timers store.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // A real calendar date (leap years included) with every field in range, from year 1 on.
    bool isValid() const;
    std::int64_t ticks() const;
    static LocalDateTime fromTicks(std::int64_t ticks);
    // "2024-05-17 09:03:07", for log lines.
    std::string text() const;

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace quorvik
