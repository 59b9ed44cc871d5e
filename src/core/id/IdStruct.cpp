#include "core/id/IdStruct.h"

#include "core/Format.h"

namespace Vantrel {

IdStruct::IdStruct(std::uint32_t time, int process, std::uint16_t value)
    : Time(time), Process(process), Value(value) {
}

IdStruct::IdStruct(std::int64_t id) {
    const auto bits = static_cast<std::uint64_t>(id);
    Value = static_cast<std::uint16_t>(bits & 0xFFFF);
    Process = static_cast<int>((bits >> 16) & 0x3FFFF);
    Time = static_cast<std::uint32_t>(bits >> 34);
}

std::int64_t IdStruct::ToLong() const {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(Time) << 34) |
                                     (static_cast<std::uint64_t>(Process) << 16) | Value);
}

std::string IdStruct::ToString() const {
    return Format("process: {0}, time: {1}, value: {2}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(std::uint32_t time, int process, std::uint32_t value)
    : Time(time), Process(process), Value(value) {
}

InstanceIdStruct::InstanceIdStruct(int process, std::uint32_t value) : Process(process), Value(value) {
}

InstanceIdStruct::InstanceIdStruct(std::int64_t id) {
    const auto bits = static_cast<std::uint64_t>(id);
    Value = static_cast<std::uint32_t>(bits & 0x3FFFF);
    Process = static_cast<int>((bits >> 18) & 0x3FFFF);
    Time = static_cast<std::uint32_t>(bits >> 36);
}

std::int64_t InstanceIdStruct::ToLong() const {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(Time) << 36) |
                                     (static_cast<std::uint64_t>(Process) << 18) | Value);
}

std::string InstanceIdStruct::ToString() const {
    return Format("process: {0}, value: {1} time: {2}", Process, Value, Time);
}

UnitIdStruct::UnitIdStruct(int zone, int process, std::uint32_t time, std::uint16_t value)
    : Time(time), Zone(static_cast<std::uint16_t>(zone)),
      ProcessMode(static_cast<std::uint8_t>(process % 256)), Value(value) {
}

UnitIdStruct::UnitIdStruct(std::int64_t id) {
    const auto bits = static_cast<std::uint64_t>(id);
    Value = static_cast<std::uint16_t>(bits & 0xFFFF);
    ProcessMode = static_cast<std::uint8_t>((bits >> 16) & 0xFF);
    Zone = static_cast<std::uint16_t>((bits >> 24) & 0x3FF);
    Time = static_cast<std::uint32_t>(bits >> 34);
}

std::int64_t UnitIdStruct::ToLong() const {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(Time) << 34) |
                                     (static_cast<std::uint64_t>(Zone) << 24) |
                                     (static_cast<std::uint64_t>(ProcessMode) << 16) | Value);
}

std::string UnitIdStruct::ToString() const {
    return Format("ProcessMode: {0}, value: {1} time: {2}", ProcessMode, Value, Time);
}

int UnitIdStruct::GetUnitZone(std::int64_t unitId) {
    return static_cast<int>((static_cast<std::uint64_t>(unitId) >> 24) & 0x3FF);
}

} // namespace Vantrel
