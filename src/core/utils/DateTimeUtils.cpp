/*
 * Converts between the device clock, date text, time points and Unix seconds, and answers whether
 * the present moment lies in a part of the day or in a span of days. The current time is read from
 * the device clock at each call, so changing that clock changes the answers.
 */
#include "core/utils/DateTimeUtils.h"

#include "engine/Clock.h"
#include "engine/Text.h"

int DateTimeUtils::GetCurrentTime() {
    // Integer division drops the milliseconds: 1999 ms is second 1.
    return static_cast<int>(Engine::DeviceClock::UnixMilliseconds() / 1000);
}

std::int64_t DateTimeUtils::GetCurrentTimeInMs() {
    return Engine::DeviceClock::UnixMilliseconds();
}

int DateTimeUtils::ParceDateString(const std::string& text) {
    const auto date = Engine::Text::ParseDateExact(text, "yyyy-MM-dd");
    // "1970-01-02" gives 86400. A result of 0 can mean either unparsed text or 1970-01-01 itself.
    return date ? static_cast<int>(date->UnixSeconds()) : 0;
}

int DateTimeUtils::DateTimeToUnixTime(DateTime date) {
    // The cast cuts fractions toward zero, so 1.5 seconds before the epoch becomes -1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(date - UnixStartDate).count());
}

DateTimeUtils::DateTime DateTimeUtils::UnixTimeToDateTime(int unixTime) {
    return UnixStartDate + std::chrono::seconds(unixTime);
}

bool DateTimeUtils::IsTimeOfDay(TimeOfDay timeOfDay) {
    // This uses the local hour, unlike the UTC seconds elsewhere in the class.
    const int hour = Engine::DeviceClock::LocalHour();
    switch (timeOfDay) {
        case TimeOfDay::Night:
            return hour >= 0 && hour <= 5;
        case TimeOfDay::Morning:
            return hour >= 6 && hour <= 11;
        case TimeOfDay::Day:
            return hour >= 12 && hour <= 17;
        case TimeOfDay::Evening:
            return hour >= 18 && hour <= 23;
    }
    // Each case returns, so only a value outside the enumerators gets here.
    return false;
}

bool DateTimeUtils::IsTimeBetweenDays(int startTime, int day, int dayCount) {
    const std::int64_t now = GetCurrentTime();
    // The day is widened before multiplying, as an int product would overflow beyond 24855 days.
    // With start 1000, day 1 and dayCount 2 the span runs from 87400 to 260200, both ends
    // included.
    const std::int64_t from = startTime + static_cast<std::int64_t>(day) * SECONDS_IN_DAY;
    const std::int64_t to = startTime + static_cast<std::int64_t>(day + dayCount) * SECONDS_IN_DAY;
    return from <= now && now <= to;
}
