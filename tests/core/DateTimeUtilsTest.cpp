/*
 * Checks the date helpers against a clock that each time-dependent test sets by hand, so results
 * do not depend on the real time or time zone. The clock has to be set before the helper is
 * called, as the helper reads it at that moment.
 */
#include "core/utils/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/EngineTest.h"

class DateTimeUtilsTest : public TestSupport::EngineTest {};

TEST_F(DateTimeUtilsTest, CurrentTimeCutsOffFractions) {
    // 1900 ms must give 1 second; rounding would give 2.
    clock->SetUnixMilliseconds(1900);
    EXPECT_EQ(DateTimeUtils::GetCurrentTime(), 1);
    EXPECT_EQ(DateTimeUtils::GetCurrentTimeInMs(), 1900);
    EXPECT_EQ(
        DateTimeUtils::DateTimeToUnixTime(DateTimeUtils::UnixStartDate + std::chrono::milliseconds(1999)), 1);
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(DateTimeUtils::UnixTimeToDateTime(1700000000)), 1700000000);
}

TEST_F(DateTimeUtilsTest, ParsesOnlyExactYearMonthDay) {
    struct Case {
        const char* text;
        int expected;
    };
    // Valid dates give midnight UTC in seconds. A wrong order, other separators, a one-digit
    // month, a day that does not exist or a trailing space all give 0. That is also the result for
    // 1970-01-01, so a caller cannot tell the two apart.
    for (const Case& c : {Case{"2023-03-15", 1678838400}, Case{"1970-01-01", 0},
                          Case{"2024-02-29", 1709164800}, Case{"15-03-2023", 0}, Case{"2023/03/15", 0},
                          Case{"2023-3-15", 0}, Case{"2023-02-30", 0}, Case{"2023-03-15 ", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeUtils::ParceDateString(c.text), c.expected);
    }
}

TEST_F(DateTimeUtilsTest, TimeOfDayFollowsTheLocalHour) {
    struct Case {
        int hour, minute;
        TimeOfDay timeOfDay;
        bool expected;
    };
    const int utcOffset = 3 * 3600;  // local time runs three hours ahead of UTC
    clock->SetUtcOffsetSeconds(utcOffset);
    // Each period includes its first minute and excludes its end: 6:00 is Morning and no longer
    // Night, 18:00 is Evening and no longer Day. A value outside the enum matches no hour.
    for (const Case& c : {Case{5, 59, TimeOfDay::Night, true}, Case{6, 0, TimeOfDay::Night, false},
                          Case{6, 0, TimeOfDay::Morning, true}, Case{17, 59, TimeOfDay::Day, true},
                          Case{18, 0, TimeOfDay::Day, false}, Case{18, 0, TimeOfDay::Evening, true},
                          Case{23, 59, TimeOfDay::Evening, true}, Case{0, 0, TimeOfDay::Night, true},
                          Case{12, 0, static_cast<TimeOfDay>(7), false}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        // Subtracting the offset turns the local time into UTC. The 20 days keep the result
        // positive, as local 0:00 is 21:00 UTC on the day before.
        clock->SetUnixSeconds(20 * 86400 + c.hour * 3600 + c.minute * 60 - utcOffset);
        EXPECT_EQ(DateTimeUtils::IsTimeOfDay(c.timeOfDay), c.expected);
    }
}

TEST_F(DateTimeUtilsTest, TimeBetweenDaysIncludesBothEnds) {
    const int start = 1'700'000'000;
    struct Case {
        int offset, day, dayCount;
        bool expected;
    };
    // The window runs from start + day to start + day + dayCount, in days of 86400 seconds. Day 1
    // with a count of 2 covers offsets 86400 to 259200, both included.
    for (const Case& c :
         {Case{-1, 0, 1, false}, Case{0, 0, 1, true}, Case{86400, 0, 1, true}, Case{86401, 0, 1, false},
          Case{86399, 1, 2, false}, Case{86400, 1, 2, true}, Case{3 * 86400, 1, 2, true}}) {
        SCOPED_TRACE(c.offset);
        clock->SetUnixSeconds(start + c.offset);
        EXPECT_EQ(DateTimeUtils::IsTimeBetweenDays(start, c.day, c.dayCount), c.expected);
    }
}
