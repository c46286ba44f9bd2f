#pragma once

#include <chrono>
#include <cstdint>
#include <string>

enum class TimeOfDay { Day = 0, Night = 1, Morning = 2, Evening = 3 };

// Unix-seconds clock and date helpers. Times are whole seconds of the device clock in UTC.
class DateTimeUtils {
public:
    using DateTime = std::chrono::system_clock::time_point;

    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr DateTime UnixStartDate{};

    static int GetCurrentTime();
    static std::int64_t GetCurrentTimeInMs();
    // Midnight of an exact "yyyy-MM-dd" date in Unix seconds; 0 when the text does not parse.
    static int ParceDateString(const std::string& text);
    static int DateTimeToUnixTime(DateTime date);
    static DateTime UnixTimeToDateTime(int unixTime);
    // By the local hour: Night 0-5, Morning 6-11, Day 12-17, Evening 18-23.
    static bool IsTimeOfDay(TimeOfDay timeOfDay);
    // start + day days <= now <= start + (day + dayCount) days.
    static bool IsTimeBetweenDays(int startTime, int day, int dayCount);
};
