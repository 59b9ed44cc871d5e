/*
 * Checks how identifiers are packed from a time part, a process number and a counter, and how the
 * clock behind them behaves. The generator tests freeze the clock in a config, build a generator
 * from it and split the numbers it returns with the matching struct. Since the clock stands still,
 * a step in the time part can come only from the generator. The other tests cover the text and
 * packing of the structs, and the frame time, time zone and system reading of the clock.
 */
#include "core/id/IdGenerator.h"
#include "core/id/AppConfig.h"
#include "core/id/IdStruct.h"
#include "core/id/TimeInfo.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace Vantrel;
using namespace std::chrono;

namespace {

// Gives milliseconds since 1970 on the local scale, with no time zone applied. LocalMs(1970, 1, 2,
// 0, 0, 1, 5) is 86400000 + 1000 + 5 = 86401005.
std::int64_t LocalMs(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0, int ms = 0) {
    const local_days date{year{y} / month{m} / day{d}};
    return duration_cast<milliseconds>(date.time_since_epoch()).count() +
           ((hh * 60 + mm) * 60 + ss) * 1000LL + ms;
}

// Settings whose clock stands still at `now` (local wall-clock milliseconds).
struct FixedClock {
    explicit FixedClock(std::int64_t now) {
        // The lambda holds its own copy of now, so the clock stays usable after the constructor
        // returns.
        config.TimeInfo = std::make_shared<TimeInfo>([now] { return now; });
    }
    AppConfig config;
};

TEST(IdGeneratorTest, InstanceIdentifiersCountUpWithinTheStartSecond) {
    const std::int64_t now = LocalMs(2024, 3, 1, 12, 0, 5, 900);
    FixedClock clock(now);
    IdGenerator generator(clock.config);
    // 1 March is day 60 after New Year in a leap year, so this is 60 * 86400 + 43205 = 5227205.
    // The integer division drops the 900 ms.
    const std::uint32_t seconds = static_cast<std::uint32_t>((now - LocalMs(2024, 1, 1)) / 1000);
    EXPECT_EQ(generator.TimeSinceThisYear(), seconds);

    const std::int64_t first = generator.GenerateInstanceId();
    const std::int64_t second = generator.GenerateInstanceId();
    EXPECT_EQ(second - first, 1);
    const InstanceIdStruct parts(first);
    EXPECT_EQ(parts.Time, seconds);
    EXPECT_EQ(parts.Process, 1);
    EXPECT_EQ(parts.Value, 1u) << "the start second is already the last one, so counting starts at 1";
    EXPECT_EQ(parts.ToLong(), first);
}

TEST(IdGeneratorTest, LayoutsOfTheThreeKinds) {
    const std::int64_t now = LocalMs(2023, 7, 9, 8, 30);
    FixedClock clock(now);
    clock.config.Process = 5;
    IdGenerator generator(clock.config);
    // 1577836800000 is the start of 2020 on the local scale. This gives 111054600 seconds, against
    // 16360200 for sinceYear, so the two origins cannot be confused.
    const auto since2020 = static_cast<std::uint32_t>((now - 1577836800000LL) / 1000);
    const auto sinceYear = static_cast<std::uint32_t>((now - LocalMs(2023, 1, 1)) / 1000);

    const InstanceIdStruct instance(generator.GenerateInstanceId());
    // The time part is 28 bits wide here and 30 bits in the other two kinds. Both values fit, so
    // the masks change nothing.
    EXPECT_EQ(instance.Time, sinceYear & 0x0FFFFFFF);
    EXPECT_EQ(instance.Process, 5);
    EXPECT_EQ(instance.Value, 1u);

    const IdStruct id(generator.GenerateId());
    EXPECT_EQ(id.Time, since2020 & 0x3FFFFFFF);
    EXPECT_EQ(id.Process, 5);
    // The kinds count separately: the instance identifier taken above does not move this counter
    // past 1.
    EXPECT_EQ(id.Value, 1);

    const UnitIdStruct unit(generator.GenerateUnitId(1023));
    EXPECT_EQ(unit.Time, since2020 & 0x3FFFFFFF);
    EXPECT_EQ(unit.Zone, 1023);
    EXPECT_EQ(unit.ProcessMode, 5);
    EXPECT_EQ(unit.Value, 1);

    // MaxZone passes the range check, but its zone part reads back as 0, whereas 1023 survives
    // whole.
    const UnitIdStruct maxZone(generator.GenerateUnitId(IdGenerator::MaxZone));
    EXPECT_EQ(maxZone.Time, since2020 & 0x3FFFFFFF) << "the largest zone does not spill into the time part";
    EXPECT_EQ(maxZone.Zone, 0);
}

TEST(IdGeneratorTest, CounterOverflowStepsTheTimePart) {
    // Captureless lambdas convert to function pointers, so one loop can drive three kinds whose
    // methods and structs differ.
    const struct {
        const char* kind;
        std::int64_t (*generate)(IdGenerator&);
        std::uint32_t limit;
        std::uint32_t (*value)(std::int64_t);
        std::uint32_t (*time)(std::int64_t);
        const char* message;
    } cases[] = {
        {"instance", [](IdGenerator& g) { return g.GenerateInstanceId(); }, IdGenerator::Mask18bit,
         [](std::int64_t id) { return InstanceIdStruct(id).Value; },
         [](std::int64_t id) { return InstanceIdStruct(id).Time; },
         "instanceid count per sec overflow: {0} {1}"},
        {"plain", [](IdGenerator& g) { return g.GenerateId(); }, 65535,
         [](std::int64_t id) { return std::uint32_t(IdStruct(id).Value); },
         [](std::int64_t id) { return IdStruct(id).Time; }, "id count per sec overflow: {0} {1}"},
        {"unit", [](IdGenerator& g) { return g.GenerateUnitId(1); }, 65535,
         [](std::int64_t id) { return std::uint32_t(UnitIdStruct(id).Value); },
         [](std::int64_t id) { return UnitIdStruct(id).Time; }, "unitid count per sec overflow: {0} {1}"},
    };
    for (const auto& c : cases) {
        FixedClock clock(LocalMs(2024, 5, 5, 5, 5, 5));
        IdGenerator generator(clock.config);
        LogCapture capture;
        std::int64_t last = 0;
        // Counting starts at 1, so limit - 1 calls end on the value limit - 1; for the plain kind
        // that is 65534.
        for (std::uint32_t i = 1; i < c.limit; ++i)
            last = c.generate(generator);
        EXPECT_EQ(c.value(last), c.limit - 1) << c.kind << ": the counter never reaches its limit";
        EXPECT_TRUE(capture.Lines().empty()) << c.kind;

        // The call that would reach the limit sets the counter to 0 and moves the time part one
        // second ahead of the frozen clock, so the number still differs from the earlier ones. The
        // error logged holds the old and the new time.
        const std::int64_t wrapped = c.generate(generator);
        EXPECT_EQ(c.value(wrapped), 0u) << c.kind;
        EXPECT_EQ(c.time(wrapped), c.time(last) + 1) << c.kind;
        EXPECT_EQ(capture.Lines(),
                  (std::vector<LogLine>{
                      {Engine::ConsoleLevel::Error, Format(c.message, c.time(last), c.time(last) + 1)}}))
            << c.kind;
        EXPECT_EQ(c.value(c.generate(generator)), 1u) << c.kind << ": counting goes on after the wrap";
    }
}

TEST(IdGeneratorTest, ZoneAboveTheMaximumThrows) {
    FixedClock clock(LocalMs(2024, 1, 2));
    IdGenerator generator(clock.config);
    try {
        generator.GenerateUnitId(1025);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "zone > MaxZone: 1025");
    }
}

TEST(IdGeneratorTest, ZeroTimePartsBecomeOneWithAWarning) {
    // Early in 2024 only the count from the start of the year is 0. At the start of 2020 both
    // origins coincide, so the three stored times are 0 and each gives a warning.
    const struct {
        const char* name;
        std::int64_t now;
        std::vector<std::string> warnings;
    } cases[] = {
        {"first second of the year",
         LocalMs(2024, 1, 1, 0, 0, 0, 500),
         {"lastInstanceIdTime less than 0: 0"}},
        {"first second of 2020",
         LocalMs(2020, 1, 1, 0, 0, 0, 999),
         {"lastInstanceIdTime less than 0: 0", "lastIdTime less than 0: 0", "lastUnitIdTime less than 0: 0"}},
    };
    for (const auto& c : cases) {
        // The capture must exist before the generator, because the constructor writes the
        // warnings.
        LogCapture capture;
        FixedClock clock(c.now);
        IdGenerator generator(clock.config);
        EXPECT_EQ(capture.Texts(), c.warnings) << c.name;
        for (const LogLine& line : capture.Lines())
            EXPECT_EQ(line.first, Engine::ConsoleLevel::Warning) << c.name;
        const InstanceIdStruct first(generator.GenerateInstanceId());
        EXPECT_EQ(first.Time, 1u) << c.name << ": the stored time 1 is ahead of the clock's 0";
        EXPECT_EQ(first.Value, 1u) << c.name;
    }
}

TEST(IdGeneratorTest, ClockBefore2020StillGenerates) {
    const std::int64_t now = LocalMs(2019, 12, 31, 23, 0);
    FixedClock clock(now);
    IdGenerator generator(clock.config);
    // One hour before 2020 the difference is -3600, which wraps to 4294963696 in 32 unsigned bits.
    // The 30 bits kept in the identifier are 1073738224.
    const auto expected = static_cast<std::uint32_t>((now - 1577836800000LL) / 1000);
    EXPECT_EQ(generator.TimeSince2020(), expected);
    EXPECT_GT(expected, 0x7FFFFFFFu) << "a negative difference becomes a large unsigned time part";
    const IdStruct id(generator.GenerateId());
    EXPECT_EQ(id.Time, expected & 0x3FFFFFFF);
    EXPECT_EQ(id.Value, 1);
}

TEST(IdGeneratorTest, TimePartsTruncateToWholeSeconds) {
    FixedClock clock(LocalMs(2024, 1, 1, 0, 0, 1, 999));
    IdGenerator generator(clock.config);
    EXPECT_EQ(generator.TimeSinceThisYear(), 1u);
}

TEST(IdStructTest, TextForms) {
    EXPECT_EQ(IdStruct(7, 1, 3).ToString(), "process: 1, time: 7, value: 3");
    EXPECT_EQ(InstanceIdStruct(7, 1, 3).ToString(), "process: 1, value: 3 time: 7");
    // With no process given, the number is 2 * 262144 + 9 = 524297.
    EXPECT_EQ(InstanceIdStruct(2, 9).ToLong(), (2LL << 18) | 9);
    // The arguments run zone, process, time, value. Process 258 comes back as 2, so different
    // processes can share a ProcessMode.
    EXPECT_EQ(UnitIdStruct(4, 258, 7, 3).ToString(), "ProcessMode: 2, value: 3 time: 7");
    EXPECT_EQ(UnitIdStruct(UnitIdStruct(4, 2, 7, 3).ToLong()).Zone, 4);
}

TEST(TimeInfoTest, FrameTimeIsTakenOnceAtConstruction) {
    std::int64_t now = 5000;
    // The lambda refers to now itself, so assigning now moves the clock while the stored frame
    // time waits for Update.
    TimeInfo time([&now] { return now; });
    now = 9000;
    EXPECT_EQ(time.FrameTime, 5000);
    EXPECT_EQ(time.ClientFrameTime(), 5000);
    EXPECT_EQ(time.ClientNow(), 9000);
    time.Update();
    EXPECT_EQ(time.FrameTime, 9000);
}

TEST(TimeInfoTest, DatesMoveWithTheTimeZone) {
    TimeInfo time([] { return 0; });
    const DateTime epoch{local_days{year{1970} / 1 / 1}};
    EXPECT_EQ(time.ToDateTime(1500), epoch + milliseconds(1500));
    time.SetTimeZone(8);
    EXPECT_EQ(time.TimeZone(), 8);
    EXPECT_EQ(time.ToDateTime(0), epoch + hours(8));
    // Transition takes the zone offset off again: 09:00 at offset 8 is one hour after the epoch.
    EXPECT_EQ(time.Transition(epoch + hours(9)), 3600000);
}

TEST(TimeInfoTest, LocalClockIncludesTheZoneOffset) {
    const char* previous = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv; later, previous is
    // only tested for null.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::int64_t utc = TimeInfo::SystemClientNow();
    // POSIX reverses the sign, so UTC-8 lies eight hours ahead of UTC. The C library picks the
    // change up at tzset.
    setenv("TZ", "UTC-8", 1);
    tzset();
    const std::int64_t east = TimeInfo::SystemClientNow();
    // The environment belongs to the whole process, so the old zone is restored, and a variable
    // that was unset is removed rather than left empty.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    const std::int64_t eightHours = 8LL * 3600 * 1000;
    EXPECT_GE(east - utc, eightHours);
    EXPECT_LT(east - utc, eightHours + 60000) << "both readings come from the same minute";
}

} // namespace
