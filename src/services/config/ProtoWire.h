#pragma once
// Protocol-buffers wire primitives: a bounds-checked reader over a byte range and an appending writer.
#include "core/utility/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

class ProtoDecodeError : public TracedError {
public:
    using TracedError::TracedError;
};

enum class WireType : uint8_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

struct ProtoTag {
    uint32_t field = 0;
    WireType wire = WireType::Varint;
};

class ProtoReader {
public:
    ProtoReader(const uint8_t* begin, const uint8_t* end) : m_Pos(begin), m_End(end) {}

    bool AtEnd() const { return m_Pos == m_End; }
    size_t Remaining() const { return static_cast<size_t>(m_End - m_Pos); }

    ProtoTag ReadTag();
    uint64_t ReadVarint();
    // An int32 column in any of the integer forms (varint, fixed 32-bit, fixed 64-bit).
    int32_t ReadInt32(WireType wire);
    std::string ReadString();
    // The reader over the next length-delimited payload; this reader moves past it.
    ProtoReader ReadSubMessage();
    // Skips the field whose tag was just read; a group is skipped up to its matching end.
    void SkipField(ProtoTag tag);

private:
    size_t ReadLength();

    const uint8_t* m_Pos;
    const uint8_t* m_End;
};

class ProtoWriter {
public:
    explicit ProtoWriter(std::vector<uint8_t>& out) : m_Out(out) {}

    void WriteTag(uint32_t field, WireType wire);
    void WriteVarint(uint64_t value);
    // Negative values take the ten-byte sign-extended form.
    void WriteInt32(int32_t value) { WriteVarint(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void WriteString(std::string_view text);

    static size_t VarintSize(uint64_t value);
    static size_t Int32Size(int32_t value) {
        return VarintSize(static_cast<uint64_t>(static_cast<int64_t>(value)));
    }
    static size_t TagSize(uint32_t field) { return VarintSize(static_cast<uint64_t>(field) << 3); }

private:
    std::vector<uint8_t>& m_Out;
};

} // namespace Vantrel
