/*
 * Checks how TimeManager turns a local date and time into text, and how it reads a whole number
 * back out of the date text. The parameterised cases fill the manager's fields from a fixed moment
 * instead of the clock, and the last test asks a manager that has read nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/rewards/TimeManager.h"

namespace quorvik::test {
namespace {

struct DateCase {
    LocalDateTime when;
    const char* date;
    const char* time;
    int dateNumber;
};

class TimeManagerFormats : public ::testing::TestWithParam<DateCase> {};

// The date puts a "0" before every month, so the numbers do not follow the calendar.
TEST_P(TimeManagerFormats, DateTimeAndDateNumberAsRecorded) {
    const DateCase& c = GetParam();
    TimeManager manager;
    manager._currentDate = TimeManager::dateText(c.when);
    manager._currentTime = TimeManager::timeText(c.when);
    EXPECT_EQ(manager._currentDate, c.date);
    EXPECT_EQ(manager.getCurrentTimeNow(), c.time);
    EXPECT_EQ(manager.getCurrentDateNow(), c.dateNumber);
}

// The day is not padded, and the number is the date text without its dashes: "012-3-2024" gives
// 01232024, which reads as 1232024.
INSTANTIATE_TEST_SUITE_P(
    Dates, TimeManagerFormats,
    ::testing::Values(DateCase{{2024, 5, 17, 9, 3, 7}, "05-17-2024", "09:03:07", 5172024},
                      DateCase{{2024, 12, 3, 23, 59, 0}, "012-3-2024", "23:59:00", 1232024},
                      DateCase{{2024, 12, 31, 0, 0, 0}, "012-31-2024", "00:00:00", 12312024},
                      DateCase{{2025, 1, 1, 12, 30, 45}, "01-1-2025", "12:30:45", 112025}));

TEST(TimeManagerBeforeReading, AccessorsAnswerZeroAndEmpty) {
    TimeManager manager;
    EXPECT_EQ(manager.getCurrentDateNow(), 0);
    EXPECT_EQ(manager.getCurrentTimeNow(), "");
}

}  // namespace
}  // namespace quorvik::test
