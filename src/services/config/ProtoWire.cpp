/*
 * Reads and writes the protobuf wire format. The reader moves a cursor towards a fixed end and
 * throws on malformed or truncated input; ReadTag comes first for each field, and its wire type
 * decides which read or skip must follow. The writer appends to the caller's vector. Its size
 * functions must agree with what it writes, because a row's length prefix goes out before the row.
 */
#include "services/config/ProtoWire.h"

namespace Vantrel {

namespace {

constexpr uint32_t kMaxField = (1u << 29) - 1;
constexpr int kMaxVarintBytes = 10;

} // namespace

// Each byte carries seven bits, lowest group first, and its top bit says that more follow: AC 02
// gives 0x2C + (2 << 7) = 300. Of a tenth byte only the lowest bit still fits into the 64-bit
// value.
uint64_t ProtoReader::ReadVarint() {
    uint64_t value = 0;
    for (int i = 0; i < kMaxVarintBytes; ++i) {
        if (m_Pos == m_End) throw ProtoDecodeError("truncated varint");
        const uint8_t byte = *m_Pos++;
        value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) return value;
    }
    throw ProtoDecodeError("malformed varint: more than ten bytes");
}

// The low three bits are the wire type and the rest is the field number: 0x12 is field 2,
// length-delimited.
ProtoTag ProtoReader::ReadTag() {
    const uint64_t raw = ReadVarint();
    const uint64_t field = raw >> 3;
    const auto wire = static_cast<uint8_t>(raw & 7);
    if (field == 0 || field > kMaxField)
        throw ProtoDecodeError("invalid field number " + std::to_string(field));
    if (wire > static_cast<uint8_t>(WireType::Fixed32))
        throw ProtoDecodeError("invalid wire type " + std::to_string(wire) + " for field " +
                               std::to_string(field));
    return {static_cast<uint32_t>(field), static_cast<WireType>(wire)};
}

size_t ProtoReader::ReadLength() {
    const uint64_t length = ReadVarint();
    // Comparing with the bytes left, before narrowing or moving the cursor, keeps a huge length
    // from overflowing the pointer.
    if (length > Remaining()) throw ProtoDecodeError("length-delimited field runs past its message");
    return static_cast<size_t>(length);
}

int32_t ProtoReader::ReadInt32(WireType wire) {
    switch (wire) {
    case WireType::Varint:
        // Keeps the low 32 bits, so the ten-byte form of -1 comes back as -1.
        return static_cast<int32_t>(static_cast<uint32_t>(ReadVarint()));
    case WireType::Fixed32:
    case WireType::Fixed64: {
        const size_t width = wire == WireType::Fixed32 ? 4 : 8;
        if (Remaining() < width) throw ProtoDecodeError("truncated fixed-width field");
        uint32_t low = 0;
        for (size_t i = 0; i < 4; ++i)
            low |= static_cast<uint32_t>(m_Pos[i]) << (8 * i);
        // Only the low four bytes are used, but a 64-bit field must be passed whole for the next
        // tag to be found.
        m_Pos += width;
        return static_cast<int32_t>(low);
    }
    default:
        throw ProtoDecodeError("wrong wire type " + std::to_string(static_cast<int>(wire)) +
                               " for an integer field");
    }
}

std::string ProtoReader::ReadString() {
    const size_t length = ReadLength();
    std::string text(reinterpret_cast<const char*>(m_Pos), length);
    m_Pos += length;
    return text;
}

ProtoReader ProtoReader::ReadSubMessage() {
    const size_t length = ReadLength();
    ProtoReader sub(m_Pos, m_Pos + length);
    m_Pos += length;
    return sub;
}

void ProtoReader::SkipField(ProtoTag tag) {
    // Fields of the groups still open, innermost last. A plain field leaves it empty and ends the
    // loop after one pass; group 3 holding group 5 must see the end of 5, then of 3.
    std::vector<uint32_t> openGroups;
    for (;;) {
        switch (tag.wire) {
        case WireType::Varint:
            ReadVarint();
            break;
        case WireType::Fixed64:
        case WireType::Fixed32: {
            const size_t width = tag.wire == WireType::Fixed32 ? 4 : 8;
            if (Remaining() < width) throw ProtoDecodeError("truncated fixed-width field");
            m_Pos += width;
            break;
        }
        case WireType::LengthDelimited:
            // ReadLength moves the cursor too; the right side is evaluated first, so the length is
            // added to the position after the prefix.
            m_Pos += ReadLength();
            break;
        case WireType::StartGroup:
            openGroups.push_back(tag.field);
            break;
        case WireType::EndGroup:
            if (openGroups.empty() || openGroups.back() != tag.field)
                throw ProtoDecodeError("unmatched end-group for field " + std::to_string(tag.field));
            openGroups.pop_back();
            break;
        }
        if (openGroups.empty()) return;
        if (AtEnd()) throw ProtoDecodeError("truncated group");
        tag = ReadTag();
    }
}

void ProtoWriter::WriteTag(uint32_t field, WireType wire) {
    WriteVarint((static_cast<uint64_t>(field) << 3) | static_cast<uint64_t>(wire));
}

void ProtoWriter::WriteVarint(uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits: 300 is written as AC, then 02.
        m_Out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    m_Out.push_back(static_cast<uint8_t>(value));
}

void ProtoWriter::WriteString(std::string_view text) {
    WriteVarint(text.size());
    m_Out.insert(m_Out.end(), text.begin(), text.end());
}

// Mirrors the loop of WriteVarint; zero still takes one byte.
size_t ProtoWriter::VarintSize(uint64_t value) {
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

} // namespace Vantrel
