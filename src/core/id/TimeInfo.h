// TimeInfo: the start-up clock. FrameTime is read from the device's local wall clock when the clock is first
// used and is never refreshed unless Update() is called; identifiers take their time part from it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace Vantrel {

// A calendar date and time without a zone, to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class TimeInfo {
public:
    // Milliseconds from 1970-01-01 00:00 to the current local date and time (local offset included).
    using Clock = std::function<std::int64_t()>;

    static TimeInfo& Instance();
    // The shared handle of Instance(), for holders that must keep it alive.
    static std::shared_ptr<TimeInfo> InstanceHandle();
    // Forgets the instance; the next use makes a new one.
    static void Dispose();

    // The device's local wall clock.
    static std::int64_t SystemClientNow();

    explicit TimeInfo(Clock clientNow = SystemClientNow);

    std::int64_t ClientNow() const;
    std::int64_t ClientFrameTime() const { return FrameTime; }
    std::int64_t ServerNow() const;
    std::int64_t ServerFrameTime() const;
    DateTime ToDateTime(std::int64_t timeStamp) const;
    std::int64_t Transition(DateTime date) const;
    int TimeZone() const { return timeZone; }
    void SetTimeZone(int hours);
    void Update();

    std::int64_t ServerMinusClientTime = 0;
    std::int64_t FrameTime = 0;

private:
    Clock clientNow;
    int timeZone = 0;
    DateTime dt1970;
    DateTime dt;
};

} // namespace Vantrel
