/*
 * Yields local time from either the system clock or a set clock, chosen by set_ on each read.
 * set() stores a base in ticks and zeroes the seconds that advance() then collects, and a set
 * clock's readings come from that pair. A set clock therefore stands still unless its owner keeps
 * calling advance().
 */
#include "platform/device/PhoneClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

LocalDateTime systemLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = now.time_since_epoch();
    // The part of the current second: 12345 ms since the epoch leaves 345.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second reads as the last second of its minute.
    t.second = local.tm_sec < 60 ? local.tm_sec : 59;
    t.millisecond = static_cast<int>(millis < 0 ? 0 : millis);
    return t;
}

}  // namespace

LocalDateTime PhoneClock::now() const {
    return set_ ? LocalDateTime::fromTicks(ticks()) : systemLocalTime();
}

std::int64_t PhoneClock::ticks() const {
    if (!set_) {
        return systemLocalTime().ticks();
    }
    // Kept as a base and the seconds since, so that many short frames add up without drift.
    return baseTicks_ +
           std::llround(elapsedSeconds_ * static_cast<double>(LocalDateTime::kTicksPerSecond));
}

bool PhoneClock::set(const LocalDateTime& time) {
    if (!time.isValid()) {
        Log::errorf("Phone clock not set: {} is not a valid date and time", time.text());
        return false;
    }
    set_ = true;
    baseTicks_ = time.ticks();
    elapsedSeconds_ = 0.0;
    return true;
}

void PhoneClock::advance(double seconds) {
    // Zero, negative and NaN steps all fail this test, so advance() cannot move the clock back.
    if (set_ && seconds > 0.0) {
        elapsedSeconds_ += seconds;
    }
}

}  // namespace quorvik
