// IdGenerator: 64-bit identifiers packed from a time part, the process number and a per-second counter.
//   instance identifier: time (28 bits, seconds since 1 January of this year) << 36 | process << 18 | counter
//   identifier:          time (30 bits, seconds since 2020) << 34 | process << 16 | counter
//   unit identifier:     time << 34 | zone (10 bits) << 24 | process (8 bits) << 16 | counter
// A counter that reaches its limit starts again at 0 and steps the time part by one.
#pragma once

#include <cstdint>

namespace Vantrel {

class AppConfig;

class IdGenerator {
public:
    static constexpr std::uint32_t Mask18bit = 262143;
    static constexpr int MaxZone = 1024;

    static IdGenerator& Instance();

    // Reads AppConfig::S() on every call.
    IdGenerator();
    // Reads the given settings instead (tests).
    explicit IdGenerator(const AppConfig& config);
    virtual ~IdGenerator() = default;

    std::int64_t GenerateInstanceId();
    std::int64_t GenerateId();
    // Throws IdGeneratorError for a zone above MaxZone.
    std::int64_t GenerateUnitId(int zone);

    std::uint32_t TimeSinceThisYear() const;
    std::uint32_t TimeSince2020() const;

    virtual void Dispose();

private:
    void Start();
    const AppConfig& Config() const;

    const AppConfig* config = nullptr;
    std::int64_t epoch2020 = 0;
    std::uint16_t value = 0;
    std::uint32_t lastIdTime = 0;
    std::int64_t epochThisYear = 0;
    std::uint32_t instanceIdValue = 0;
    std::uint32_t lastInstanceIdTime = 0;
    std::uint16_t unitIdValue = 0;
    std::uint32_t lastUnitIdTime = 0;
};

} // namespace Vantrel
