/*
 * Converts between calendar fields and a tick count by way of a day number, where day 0 is
 * 0001-01-01. ticks() and fromTicks() are inverses for valid dates down to the millisecond;
 * ticks() does not check its fields, so callers test isValid() first when the input is uncertain.
 */
#include "platform/device/LocalDateTime.h"

#include <spdlog/fmt/fmt.h>

namespace quorvik {

namespace {

constexpr std::int64_t kTicksPerMillisecond = LocalDateTime::kTicksPerSecond / 1000;
constexpr std::int64_t kTicksPerDay = LocalDateTime::kTicksPerSecond * 86400;

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: February has 29 days in 2000 but 28 in
    // 1900.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 in the proleptic Gregorian calendar (the civil-days algorithm, shifted
// so that the year starts in March and leap days fall at its end).
std::int64_t daysFromCivil(int year, int month, int day) {
    // January and February count as months 10 and 11 of the year before, so 0001-01-01 has y = 0.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The fraction yields the days before each month counted from March: 0 for March, 31 for
    // April, 61 for May. For 0001-01-01 it gives 306, which the final subtraction turns into day
    // 0.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days from 0000-03-01 to 0001-01-01.
    return era * 146097 + dayOfEra - 306;
}

void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460 is the 29 February that
    // ends the fourth year: 1460 / 365 would give 4, but (1460 - 1) / 365 gives 3.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

bool LocalDateTime::isValid() const {
    // The month is tested before daysInMonth() runs, since that uses it as an array index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::int64_t LocalDateTime::ticks() const {
    const std::int64_t seconds = (hour * 60 + minute) * 60 + second;
    return daysFromCivil(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond +
           millisecond * kTicksPerMillisecond;
}

LocalDateTime LocalDateTime::fromTicks(std::int64_t ticks) {
    // The divisions below truncate toward zero and would give negative fields, so earlier readings
    // become 0001-01-01 00:00.
    if (ticks < 0) {
        ticks = 0;
    }
    LocalDateTime t;
    civilFromDays(ticks / kTicksPerDay, t.year, t.month, t.day);
    const std::int64_t ofDay = ticks % kTicksPerDay;
    const std::int64_t seconds = ofDay / kTicksPerSecond;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    // Ticks short of a whole millisecond are dropped: 12345 ticks give 1 ms.
    t.millisecond = static_cast<int>(ofDay % kTicksPerSecond / kTicksPerMillisecond);
    return t;
}

std::string LocalDateTime::text() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

}  // namespace quorvik
