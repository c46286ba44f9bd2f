/*
 * Answers every time query through one shared clock, the system's until another is set.
 * DeviceClock forwards to whichever clock Current holds at that moment, so a replacement takes
 * effect from the next call.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

std::int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The offset is the one in force now, daylight saving included, so it can change while the program
// runs.
int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClock::SteadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {
std::shared_ptr<IClock>& Current() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

// Rounds down for times before 1970 too, where plain division would round towards zero: -1 ms
// gives -1, and -1001 ms gives -2.
std::int64_t DeviceClock::UnixSeconds() {
    const std::int64_t ms = UnixMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
std::int64_t DeviceClock::UnixMilliseconds() {
    return Current()->UnixMilliseconds();
}
int DeviceClock::UtcOffsetSeconds() {
    return Current()->UtcOffsetSeconds();
}
double DeviceClock::SteadySeconds() {
    return Current()->SteadySeconds();
}

// The double remainder keeps the second of the day in 0..86399 for negative times: -3600 becomes
// 82800, which is hour 23.
int DeviceClock::LocalHour() {
    const std::int64_t local = UnixSeconds() + UtcOffsetSeconds();
    const std::int64_t secondsOfDay = ((local % 86400) + 86400) % 86400;
    return static_cast<int>(secondsOfDay / 3600);
}

void DeviceClock::Set(std::shared_ptr<IClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

// The reference does not keep the clock alive; a later Set may destroy it.
IClock& DeviceClock::Get() {
    return *Current();
}

}  // namespace Engine
