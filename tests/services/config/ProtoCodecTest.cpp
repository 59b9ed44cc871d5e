/*
 * Pins down the protobuf wire format of the config tables, with the shop table as the sample.
 * Encoding cases compare exact bytes, decoding cases cover the variants a reader has to accept,
 * and error cases hold corrupt input that must throw without replacing the published table. The
 * remaining tests run over the row classes of the whole table list, decode by class name and
 * decode part of a buffer. In the byte lists a tag is the field number times 8 plus the wire type,
 * so 0x0A is field 1, length-delimited: one row of the table.
 */
#include "services/config/ProjectModel.h"
#include "services/config/Protobuf.h"
#include "services/config/TableTestUtil.h"
#include "services/config/tables/ShopTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using ConfigTest::Bytes;
using ConfigTest::TableBytes;
using Vantrel::ProtoDecodeError;
namespace Protobuf = Vantrel::Utility::Protobuf;

struct EncodeCase {
    const char* name;
    ConfigTest::RowFill<ShopTable> fill;
    std::vector<uint8_t> expected;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopEncoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(ShopEncoding, WritesExactBytes) {
    EXPECT_EQ(TableBytes<ShopTable>({GetParam().fill}), GetParam().expected);
}

// The byte after 0x0A is the row's length. In ColumnsInFieldOrder it is 14: 3 bytes for Id, 4 for
// Key, 5 for Consume and 2 for GoogleType. An integer at its default is left out, while a text
// column is written whenever it is set, so an empty Key still takes the two bytes 1A 00.
INSTANTIATE_TEST_SUITE_P(Rows, ShopEncoding,
                         testing::Values(EncodeCase{"AllDefaultsIsAnEmptyRow", [](TDShop&) {},
                                                    Bytes({0x0A, 0x00})},
                                         EncodeCase{"NegativeTakesTenBytes",
                                                    [](TDShop& r) {
                                                        r.Id = 1;
                                                        // Sign-extended to 64 bits before it is written,
                                                        // which gives nine bytes FF and a final 01 after the
                                                        // tag 0x38. The row is 2 + 1 + 10 = 13 bytes, 0x0D.
                                                        r.Limit = -1;
                                                    },
                                                    Bytes({0x0A, 0x0D, 0x08, 0x01, 0x38, 0xFF, 0xFF, 0xFF,
                                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
                                         EncodeCase{"EmptyTextIsWritten", [](TDShop& r) { r.Key = ""; },
                                                    Bytes({0x0A, 0x02, 0x1A, 0x00})},
                                         EncodeCase{"ColumnsInFieldOrder",
                                                    [](TDShop& r) {
                                                        // Assigned out of order on purpose: the bytes must
                                                        // follow the field numbers 1, 3, 4, 8 and not the
                                                        // assignments.
                                                        r.GoogleType = 2;
                                                        r.Consume = "1:5";
                                                        // 300 needs two varint bytes: the low seven bits,
                                                        // 0x2C, with the continuation bit give AC, and the
                                                        // remaining 300 >> 7 = 2 gives 02.
                                                        r.Id = 300;
                                                        r.Key = "HP";
                                                        // Zero is the default, so no bytes appear for this
                                                        // column.
                                                        r.ObjectSum = 0;
                                                    },
                                                    Bytes({0x0A, 0x0E, 0x08, 0xAC, 0x02, 0x1A, 0x02, 'H', 'P',
                                                           0x22, 0x03, '1', ':', '5', 0x40, 0x02})}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<ConfigTest::RowFill<ShopTable>> expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopDecoding : public testing::TestWithParam<DecodeCase> {};

// Decoded tables are compared through their canonical encoding, which tells every column apart
// (including a missing text from an empty one).
TEST_P(ShopDecoding, ReadsRows) {
    const auto table = Protobuf::FromBytes<ShopTable>(GetParam().bytes);
    // The expected side goes through the same encoder, so this comparison rests on the exact bytes
    // checked by ShopEncoding.
    EXPECT_EQ(Protobuf::ToBytes(*table), TableBytes<ShopTable>(GetParam().expected));
}

// Encoded as the row content 08 05, or 08 06 for the next one, which many of the cases below
// contain.
const ConfigTest::RowFill<ShopTable> kRow5 = [](TDShop& r) { r.Id = 5; };
const ConfigTest::RowFill<ShopTable> kRow6 = [](TDShop& r) { r.Id = 6; };

// Field 2 is unknown to the table and field 9 to the row; both must be skipped in each wire type
// used here, and a nested group up to its own matching end tag. Integers may also arrive as
// fixed32 or fixed64. In WideVarintKeepsLow32Bits the varint is 5 + (0x10 << 28) = 2^32 + 5, which
// is cut to 5. RowAsGroup frames a row with the tags 0B and 0C instead of a length.
INSTANTIATE_TEST_SUITE_P(
    Files, ShopDecoding,
    testing::Values(
        DecodeCase{"EmptyFileIsEmptyTable", {}, {}},
        DecodeCase{"EmptyRowHasDefaults", Bytes({0x0A, 0x00}), {[](TDShop&) {}}},
        DecodeCase{"EmptyTextVersusMissing",
                   Bytes({0x0A, 0x04, 0x08, 0x01, 0x1A, 0x00, 0x0A, 0x02, 0x08, 0x02}),
                   {[](TDShop& r) {
                        // This row carries 1A 00, so its Key is set but empty; the second row has
                        // no field 3 and its Key stays missing.
                        r.Id = 1;
                        r.Key = "";
                    },
                    [](TDShop& r) { r.Id = 2; }}},
        DecodeCase{"TenByteNegative",
                   Bytes({0x0A, 0x0B, 0x38, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
                   {[](TDShop& r) { r.Limit = -1; }}},
        DecodeCase{"UnknownVarintBeforeRows", Bytes({0x10, 0x05, 0x0A, 0x02, 0x08, 0x05}), {kRow5}},
        DecodeCase{"UnknownFixed64BetweenRows",
                   Bytes({0x0A, 0x02, 0x08, 0x05, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x0A, 0x02, 0x08, 0x06}),
                   {kRow5, kRow6}},
        DecodeCase{"UnknownTextAfterRows", Bytes({0x0A, 0x02, 0x08, 0x05, 0x12, 0x02, 'z', 'z'}), {kRow5}},
        DecodeCase{"UnknownFixed32AfterRows", Bytes({0x0A, 0x02, 0x08, 0x05, 0x15, 1, 2, 3, 4}), {kRow5}},
        DecodeCase{
            "UnknownNestedGroupBetweenRows",
            Bytes({0x0A, 0x02, 0x08, 0x05, 0x13, 0x1B, 0x08, 0x01, 0x1C, 0x14, 0x0A, 0x02, 0x08, 0x06}),
            {kRow5, kRow6}},
        DecodeCase{"UnknownFieldInsideRow", Bytes({0x0A, 0x06, 0x48, 0x07, 0x08, 0x05, 0x4A, 0x00}), {kRow5}},
        DecodeCase{"IntAsFixed32", Bytes({0x0A, 0x05, 0x0D, 0x05, 0x00, 0x00, 0x00}), {kRow5}},
        DecodeCase{"IntAsFixed64",
                   Bytes({0x0A, 0x09, 0x39, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                   {[](TDShop& r) { r.Limit = -1; }}},
        DecodeCase{
            "WideVarintKeepsLow32Bits", Bytes({0x0A, 0x06, 0x08, 0x85, 0x80, 0x80, 0x80, 0x10}), {kRow5}},
        DecodeCase{"RowAsGroup", Bytes({0x0B, 0x08, 0x05, 0x0C, 0x0A, 0x02, 0x08, 0x06}), {kRow5, kRow6}},
        DecodeCase{"LaterValueWins", Bytes({0x0A, 0x04, 0x08, 0x09, 0x08, 0x05}), {kRow5}},
        DecodeCase{"FieldsInAnyOrder", Bytes({0x0A, 0x05, 0x1A, 0x01, 'x', 0x08, 0x05}), {[](TDShop& r) {
                       r.Id = 5;
                       r.Key = "x";
                   }}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopDecodeErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ShopDecodeErrors, FailWithoutPublishing) {
    // Taken before the decode, since the check is that a failed decode leaves this very table
    // published.
    const auto before = ShopTable::S();
    EXPECT_THROW(Protobuf::FromBytes<ShopTable>(GetParam().bytes), ProtoDecodeError);
    EXPECT_EQ(ShopTable::S(), before);
}

// Known columns reject a wire type that does not suit them, although unknown fields of that type
// are skipped. FieldPastEndOfRow has enough bytes in the file, but the row is only 2 bytes long,
// so a field must be bounded by its row and not by the buffer. GroupRowEndsWrongField closes field
// 1 with 0x14, the end tag of field 2. The last case has ten bytes with the continuation bit set,
// so an eleventh would be needed.
INSTANTIATE_TEST_SUITE_P(
    Corrupt, ShopDecodeErrors,
    testing::Values(ErrorCase{"TextColumnAsVarint", Bytes({0x0A, 0x02, 0x18, 0x01})},
                    ErrorCase{"IntColumnAsText", Bytes({0x0A, 0x03, 0x0A, 0x01, 0x00})},
                    ErrorCase{"RowsAsVarint", Bytes({0x08, 0x01})},
                    ErrorCase{"RowsAsFixed32", Bytes({0x0D, 0x00, 0x00, 0x00, 0x00})},
                    ErrorCase{"TruncatedVarint", Bytes({0x0A, 0x02, 0x08, 0x80})},
                    ErrorCase{"TruncatedLength", Bytes({0x0A})},
                    ErrorCase{"RowPastEndOfFile", Bytes({0x0A, 0x05, 0x08, 0x01})},
                    ErrorCase{"FieldPastEndOfRow", Bytes({0x0A, 0x02, 0x1A, 0x05, 'a', 'b', 'c', 'd', 'e'})},
                    ErrorCase{"TruncatedFixed32", Bytes({0x0A, 0x03, 0x0D, 0x01, 0x02})},
                    ErrorCase{"TruncatedUnknownFixed64", Bytes({0x11, 0x01, 0x02})},
                    ErrorCase{"GroupRowWithoutEnd", Bytes({0x0B, 0x08, 0x05})},
                    ErrorCase{"GroupRowEndsWrongField", Bytes({0x0B, 0x08, 0x05, 0x14})},
                    ErrorCase{"UnknownGroupWithoutEnd", Bytes({0x13, 0x08, 0x01})},
                    ErrorCase{"StrayEndGroup", Bytes({0x0C})},
                    ErrorCase{"StrayEndGroupInRow", Bytes({0x0A, 0x01, 0x0C})},
                    ErrorCase{"WireType6", Bytes({0x0E})}, ErrorCase{"WireType7", Bytes({0x0A, 0x01, 0x0F})},
                    ErrorCase{"FieldNumberZero", Bytes({0x02, 0x00})},
                    ErrorCase{"VarintLongerThanTenBytes", Bytes({0x0A, 0x0C, 0x08, 0xFF, 0xFF, 0xFF, 0xFF,
                                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row class: field 1 is Id, field numbers ascend without repeats, names are unique, and a row
// with every column set reads back column for column.
TEST(ProtoColumns, EveryRowClassRoundTrips) {
    // An ASSERT that fails inside this lambda returns from the lambda only, so the other tables
    // are still checked; the trace below tells which class failed.
    AllConfigTables::ForEach([]<class Table>() {
        using Row = typename Table::Row;
        SCOPED_TRACE(std::string(Row::ClassName));
        const auto columns = Row::Columns();
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns[0].field, 1u);
        EXPECT_EQ(columns[0].name, "Id");
        std::set<std::string_view> names;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(columns[i - 1].field, columns[i].field);
            }
            EXPECT_TRUE(names.insert(columns[i].name).second) << columns[i].name;
        }
        Row row;
        // Each column gets a value of its own, so two swapped columns would show. Text takes the
        // column name plus a multi-byte UTF-8 character; integers are negative multiples, such as
        // -2000006 for field 2, which also exercises the ten-byte form.
        for (const auto& column : columns) {
            if (column.IsText())
                row.*(column.textMember) = std::string(column.name) + "\xE6\x96\x87";
            else
                row.*(column.intMember) = -static_cast<int32_t>(column.field) * 1000003;
        }
        // A row encoded by itself has no 0x0A tag or length, so Row::Decode can read from the
        // first byte to the end. The vector must outlive the reader, which is given pointers into
        // it.
        const std::vector<uint8_t> bytes = Protobuf::ToBytes(row);
        Vantrel::ProtoReader reader(bytes.data(), bytes.data() + bytes.size());
        const auto back = Row::Decode(reader);
        for (const auto& column : columns) {
            if (column.IsText()) {
                // The raw pointer is needed because the standard smart pointers do not overload
                // the ->* operator.
                EXPECT_EQ(back.get()->*(column.textMember), row.*(column.textMember));
            } else {
                EXPECT_EQ(back.get()->*(column.intMember), row.*(column.intMember));
            }
        }
    });
}

// The class name chooses what is decoded: a table name yields a table and publishes it, and a row
// name yields a single row from bytes without table framing. A name that cannot be decoded, here
// "ProtoObject", is an invalid argument and not a decode error.
TEST(ProtoModel, DecodesByClassName) {
    const std::vector<uint8_t> bytes = TableBytes<ShopTable>({kRow5});
    const auto table = Protobuf::FromBytes("ShopTable", bytes.data(), 0, bytes.size());
    ASSERT_NE(std::dynamic_pointer_cast<ShopTable>(table), nullptr);
    EXPECT_EQ(ShopTable::S(), table);

    const std::vector<uint8_t> row = Bytes({0x08, 0x07});
    const auto decodedRow =
        std::dynamic_pointer_cast<TDShop>(Protobuf::FromBytes("TDShop", row.data(), 0, row.size()));
    ASSERT_NE(decodedRow, nullptr);
    EXPECT_EQ(decodedRow->Id, 7);

    EXPECT_THROW(Protobuf::FromBytes("ProtoObject", row.data(), 0, row.size()), std::invalid_argument);
}

// The arguments are an offset and a length: 1 and 4 select 0A 02 08 05. The FF bytes on both sides
// would spoil the decode if they were read, and taking 4 as an end position would cut the row
// short.
TEST(ProtoModel, DecodesAByteRangeOnly) {
    const std::vector<uint8_t> bytes = Bytes({0xFF, 0x0A, 0x02, 0x08, 0x05, 0xFF});
    const auto table = Protobuf::FromBytes<ShopTable>(bytes.data(), 1, 4);
    ASSERT_EQ(table->list.size(), 1u);
    EXPECT_EQ(table->list[0]->Id, 5);
}

} // namespace
