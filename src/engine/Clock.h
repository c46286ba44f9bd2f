#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// The device's wall clock. Injectable so tests move time without sleeping.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t UnixMilliseconds() const = 0;
    // Offset of local time from UTC in seconds.
    virtual int UtcOffsetSeconds() const = 0;
    // Seconds of real time from an arbitrary start, never set back: what time-outs count, whether frames
    // come or not.
    virtual double SteadySeconds() const = 0;
};

class SystemClock : public IClock {
public:
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    double SteadySeconds() const override;
};

// Moves only when told; AdvanceSeconds moves the steady time too, setting the wall clock does not.
class FakeClock : public IClock {
public:
    explicit FakeClock(std::int64_t unixSeconds = 1'700'000'000, int utcOffsetSeconds = 0)
        : ms_(unixSeconds * 1000), offset_(utcOffsetSeconds) {}
    std::int64_t UnixMilliseconds() const override { return ms_; }
    int UtcOffsetSeconds() const override { return offset_; }
    double SteadySeconds() const override { return steady_; }
    void SetUnixSeconds(std::int64_t s) { ms_ = s * 1000; }
    void SetUnixMilliseconds(std::int64_t ms) { ms_ = ms; }
    void AdvanceSeconds(double s) {
        ms_ += static_cast<std::int64_t>(s * 1000.0);
        steady_ += s;
    }
    void SetUtcOffsetSeconds(int offset) { offset_ = offset; }

private:
    std::int64_t ms_;
    int offset_;
    double steady_ = 0;
};

class DeviceClock {
public:
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();
    static int UtcOffsetSeconds();
    static double SteadySeconds();
    // Local hour of day, 0..23.
    static int LocalHour();
    // Replaces the clock; nullptr restores the system clock.
    static void Set(std::shared_ptr<IClock> clock);
    static IClock& Get();
};

}  // namespace Engine
