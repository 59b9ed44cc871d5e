#pragma once
// Column descriptors of a row class and the one generic reader and writer they drive. A row class lists
// its columns (field number, name, member) in ascending field order in a static Columns().
#include "services/config/ProtoWire.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

template <class Row> struct ProtoColumn {
    uint32_t field = 0;
    std::string_view name;
    int32_t Row::*intMember = nullptr;
    std::optional<std::string> Row::*textMember = nullptr;

    bool IsText() const { return textMember != nullptr; }
};

template <class Row>
constexpr ProtoColumn<Row> IntColumn(uint32_t field, std::string_view name, int32_t Row::*member) {
    return {field, name, member, nullptr};
}

template <class Row>
constexpr ProtoColumn<Row> TextColumn(uint32_t field, std::string_view name,
                                      std::optional<std::string> Row::*member) {
    return {field, name, nullptr, member};
}

namespace ProtoColumns {

// Column of each field number, null for a field the row does not know; built once per row class.
template <class Row> const std::vector<const ProtoColumn<Row>*>& FieldIndex() {
    static const std::vector<const ProtoColumn<Row>*> index = [] {
        std::vector<const ProtoColumn<Row>*> byField;
        for (const auto& column : Row::Columns()) {
            if (column.field >= byField.size()) byField.resize(column.field + 1, nullptr);
            byField[column.field] = &column;
        }
        return byField;
    }();
    return index;
}

template <class Row> const ProtoColumn<Row>* Find(uint32_t field) {
    const auto& index = FieldIndex<Row>();
    return field < index.size() ? index[field] : nullptr;
}

template <class Row> const ProtoColumn<Row>* Find(std::string_view name) {
    for (const auto& column : Row::Columns())
        if (column.name == name) return &column;
    return nullptr;
}

[[noreturn]] void ThrowWrongWireType(std::string_view rowClass, std::string_view column, ProtoTag tag);
[[noreturn]] void ThrowUnmatchedEndGroup(ProtoTag tag);
[[noreturn]] void ThrowTruncatedGroup();

// Reads the fields of one row message: up to the end of the reader, or up to the end-group of
// `groupField` when the row came as a group (groupField 0: length-delimited).
template <class Row> void ReadFields(ProtoReader& reader, Row& row, uint32_t groupField) {
    for (;;) {
        if (reader.AtEnd()) {
            if (groupField != 0) ThrowTruncatedGroup();
            return;
        }
        const ProtoTag tag = reader.ReadTag();
        if (tag.wire == WireType::EndGroup) {
            if (groupField != 0 && tag.field == groupField) return;
            ThrowUnmatchedEndGroup(tag);
        }
        const ProtoColumn<Row>* column = Find<Row>(tag.field);
        if (column == nullptr) {
            reader.SkipField(tag);
        } else if (column->IsText()) {
            if (tag.wire != WireType::LengthDelimited) ThrowWrongWireType(Row::ClassName, column->name, tag);
            row.*(column->textMember) = reader.ReadString();
        } else {
            if (tag.wire != WireType::Varint && tag.wire != WireType::Fixed32 &&
                tag.wire != WireType::Fixed64)
                ThrowWrongWireType(Row::ClassName, column->name, tag);
            row.*(column->intMember) = reader.ReadInt32(tag.wire);
        }
    }
}

// Integers are written when not 0, texts when present (an empty text too), in field order.
template <class Row> size_t EncodedSize(const Row& row) {
    size_t size = 0;
    for (const auto& column : Row::Columns()) {
        if (column.IsText()) {
            const auto& text = row.*(column.textMember);
            if (text)
                size +=
                    ProtoWriter::TagSize(column.field) + ProtoWriter::VarintSize(text->size()) + text->size();
        } else if (const int32_t value = row.*(column.intMember); value != 0) {
            size += ProtoWriter::TagSize(column.field) + ProtoWriter::Int32Size(value);
        }
    }
    return size;
}

template <class Row> void WriteFields(ProtoWriter& writer, const Row& row) {
    for (const auto& column : Row::Columns()) {
        if (column.IsText()) {
            if (const auto& text = row.*(column.textMember)) {
                writer.WriteTag(column.field, WireType::LengthDelimited);
                writer.WriteString(*text);
            }
        } else if (const int32_t value = row.*(column.intMember); value != 0) {
            writer.WriteTag(column.field, WireType::Varint);
            writer.WriteInt32(value);
        }
    }
}

} // namespace ProtoColumns
} // namespace Vantrel
