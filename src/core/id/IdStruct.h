// Value types that take identifiers of the three IdGenerator layouts apart and put them back together.
#pragma once

#include <cstdint>
#include <string>

namespace Vantrel {

struct IdStruct {
    std::uint32_t Time = 0;
    int Process = 0;
    std::uint16_t Value = 0;

    IdStruct() = default;
    IdStruct(std::uint32_t time, int process, std::uint16_t value);
    explicit IdStruct(std::int64_t id);
    std::int64_t ToLong() const;
    std::string ToString() const;
};

struct InstanceIdStruct {
    std::uint32_t Time = 0;
    int Process = 0;
    std::uint32_t Value = 0;

    InstanceIdStruct() = default;
    InstanceIdStruct(std::uint32_t time, int process, std::uint32_t value);
    InstanceIdStruct(int process, std::uint32_t value);
    explicit InstanceIdStruct(std::int64_t id);
    std::int64_t ToLong() const;
    std::string ToString() const;
};

struct UnitIdStruct {
    std::uint32_t Time = 0;
    std::uint16_t Zone = 0;
    std::uint8_t ProcessMode = 0;
    std::uint16_t Value = 0;

    UnitIdStruct() = default;
    UnitIdStruct(int zone, int process, std::uint32_t time, std::uint16_t value);
    explicit UnitIdStruct(std::int64_t id);
    std::int64_t ToLong() const;
    std::string ToString() const;

    static int GetUnitZone(std::int64_t unitId);
};

} // namespace Vantrel
