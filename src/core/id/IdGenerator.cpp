/*
 * Makes 64-bit ids by packing seconds, a process number and a counter into separate bit fields.
 * Start fixes the epochs and the first seconds; each generator method then restarts its counter
 * when the clock passes its last second, and otherwise counts on. A full counter borrows the next
 * second, so ids of one kind do not repeat while the clock catches up.
 */
#include "core/id/IdGenerator.h"

#include "core/id/AppConfig.h"
#include "core/log/Log.h"
#include "core/utility/Exceptions.h"

#include <chrono>
#include <stdexcept>

namespace Vantrel {

namespace {

constexpr std::int64_t kEpoch2020Ms = 1577836800000;
// 18 one bits, at most 262143; a larger process number would otherwise spill into the time field.
constexpr std::uint64_t kProcessMask18 = 0x3FFFF;
// The zone field has 10 bits; MaxZone itself (1024) would spill into the time part, so it is stored as 0.
constexpr std::uint64_t kZoneMask10 = 0x3FF;

// Milliseconds from 1970-01-01 to 1 January 00:00 of the year that holds `localMs`.
std::int64_t StartOfYear(std::int64_t localMs) {
    using namespace std::chrono;
    // floor rounds towards the earlier day even for times before 1970, where a plain cast would
    // round towards zero.
    const local_days day = floor<days>(local_time<milliseconds>(milliseconds(localMs)));
    const year_month_day date{day};
    const local_days start{date.year() / 1 / 1};
    return duration_cast<milliseconds>(start.time_since_epoch()).count();
}

class IdGeneratorError : public TracedError {
public:
    using TracedError::TracedError;
};

} // namespace

IdGenerator& IdGenerator::Instance() {
    // Built on the first call, which is when the start-up clock is read.
    static IdGenerator instance;
    return instance;
}

IdGenerator::IdGenerator() {
    Start();
}

// Keeps only the address, so the config must outlive the generator. It is set before Start, which
// reads it through Config.
IdGenerator::IdGenerator(const AppConfig& config) : config(&config) {
    Start();
}

const AppConfig& IdGenerator::Config() const {
    return config ? *config : AppConfig::S();
}

void IdGenerator::Start() {
    epoch2020 = kEpoch2020Ms;
    // Set once here, so the seconds go on rising past New Year instead of falling back to 0.
    epochThisYear = StartOfYear(Config().TimeInfo->ClientNow());
    lastInstanceIdTime = TimeSinceThisYear();
    if (lastInstanceIdTime == 0) {
        Log::W("lastInstanceIdTime less than 0: {0}", lastInstanceIdTime);
        lastInstanceIdTime = 1;
    }
    lastIdTime = TimeSince2020();
    if (lastIdTime == 0) {
        Log::W("lastIdTime less than 0: {0}", lastIdTime);
        lastIdTime = 1;
    }
    lastUnitIdTime = TimeSince2020();
    if (lastUnitIdTime == 0) {
        Log::W("lastUnitIdTime less than 0: {0}", lastUnitIdTime);
        lastUnitIdTime = 1;
    }
}

// Whole seconds, rounded down: a frame time 5500 ms after the epoch gives 5.
std::uint32_t IdGenerator::TimeSinceThisYear() const {
    return static_cast<std::uint32_t>((Config().TimeInfo->FrameTime - epochThisYear) / 1000);
}

std::uint32_t IdGenerator::TimeSince2020() const {
    return static_cast<std::uint32_t>((Config().TimeInfo->FrameTime - epoch2020) / 1000);
}

std::int64_t IdGenerator::GenerateInstanceId() {
    const std::uint32_t time = TimeSinceThisYear();
    // A clock that stands still or steps back takes the other branch, so the counter goes on and
    // no earlier second is used again.
    if (time > lastInstanceIdTime) {
        lastInstanceIdTime = time;
        instanceIdValue = 0;
    } else if (++instanceIdValue == Mask18bit) {
        instanceIdValue = 0;
        ++lastInstanceIdTime;
        Log::E("instanceid count per sec overflow: {0} {1}", time, lastInstanceIdTime);
    }
    const auto process = static_cast<std::uint64_t>(Config().Process) & kProcessMask18;
    // Time takes 28 bits from bit 36, process 18 bits from bit 18, the counter the rest. Second
    // 10, process 1, counter 0 gives 687194767360 + 262144 = 687195029504.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(lastInstanceIdTime & 0x0FFFFFFF) << 36) |
                                     (process << 18) | instanceIdValue);
}

std::int64_t IdGenerator::GenerateId() {
    const std::uint32_t time = TimeSince2020();
    if (time > lastIdTime) {
        lastIdTime = time;
        value = 0;
    } else if (++value == 65535) {
        value = 0;
        // If second 100 fills up, ids move on to 101; when the clock reads 101 it is not greater,
        // so the counter continues there.
        ++lastIdTime;
        Log::E("id count per sec overflow: {0} {1}", time, lastIdTime);
    }
    const auto process = static_cast<std::uint64_t>(Config().Process) & kProcessMask18;
    // Second 1, process 1, counter 0 gives 17179869184 + 65536 = 17179934720.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(lastIdTime & 0x3FFFFFFF) << 34) |
                                     (process << 16) | value);
}

std::int64_t IdGenerator::GenerateUnitId(int zone) {
    if (zone > MaxZone) throw IdGeneratorError(Format("zone > MaxZone: {0}", zone));
    const std::uint32_t time = TimeSince2020();
    if (time > lastUnitIdTime) {
        lastUnitIdTime = time;
        unitIdValue = 0;
    } else if (++unitIdValue == 65535) {
        unitIdValue = 0;
        ++lastUnitIdTime;
        Log::E("unitid count per sec overflow: {0} {1}", time, lastUnitIdTime);
    }
    const auto process = static_cast<std::uint64_t>(Config().Process);
    // Zone 3 and process 1 add 50331648 + 65536 below the time, which starts at bit 34.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(lastUnitIdTime) << 34) |
                                     ((static_cast<std::uint64_t>(zone) & kZoneMask10) << 24) |
                                     ((process << 16) & 0xFF0000) | unitIdValue);
}

// The last seconds and the other two counters keep their values.
void IdGenerator::Dispose() {
    epoch2020 = 0;
    epochThisYear = 0;
    value = 0;
}

} // namespace Vantrel
