/*
 * Builds small tables from row lambdas, decodes them and checks lookup, publication, merging and
 * copying. A successful decode puts the new table behind the static S(), while a failed one leaves
 * the previous table there. Tables and rows are held by shared pointers, so whoever fetched them
 * before a reload keeps the old values.
 */
#include "services/config/ConfigErrors.h"
#include "services/config/Protobuf.h"
#include "services/config/TableTestUtil.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/ShopTable.h"

#include <gtest/gtest.h>

namespace {

using ConfigTest::LoadTable;
using ConfigTest::TableBytes;
namespace Protobuf = Vantrel::Utility::Protobuf;

TEST(ConfigTable, EndInitMapsRowsAndPublishes) {
    // The ids run 9, 2 so that file order and id order differ: GetOne must give the row with 9,
    // and Get(2) the second list entry.
    const auto table = LoadTable<ShopTable>({[](TDShop& r) { r.Id = 9; }, [](TDShop& r) { r.Id = 2; }});
    EXPECT_EQ(ShopTable::S(), table);
    EXPECT_TRUE(table->Contain(9));
    EXPECT_FALSE(table->Contain(3));
    EXPECT_EQ(table->GetMap().size(), 2u);
    EXPECT_EQ(table->Get(2), table->list[1]);
    EXPECT_EQ(table->GetOne(), table->list[0]) << "first row in file order, not lowest id";
}

TEST(ConfigTable, GetOfAnEmptyTableIsNothing) {
    EXPECT_EQ(LoadTable<ShopTable>({})->GetOne(), nullptr);
}

TEST(ConfigTable, GetOfMissingIdNamesRowClassAndId) {
    const auto table = LoadTable<ShopTable>({[](TDShop& r) { r.Id = 1; }});
    // The exception is caught by hand because its text is checked as well as its type; FAIL covers
    // the case where nothing is thrown.
    try {
        table->Get(-42);
        FAIL() << "no exception";
    } catch (const Vantrel::ConfigNotFoundException& e) {
        EXPECT_STREQ(e.what(),
                     "Table\xE6\x89\xBE\xE4\xB8\x8D\xE5\x88\xB0\xEF\xBC\x8CTable\xE8\xA1\xA8\xE5\x90\x8D: "
                     "TDShop\xEF\xBC\x8Cid: -42");
    }
}

TEST(ConfigTable, RowWithoutIdIsStoredUnderZero) {
    const auto table = LoadTable<ShopTable>({[](TDShop& r) { r.Key = "a"; }});
    EXPECT_EQ(table->Get(0)->Key, "a");
}

TEST(ConfigTable, DuplicateIdFailsAndKeepsThePublishedTable) {
    const auto published = LoadTable<ShopTable>({[](TDShop& r) { r.Id = 1; }});
    const auto bytes = TableBytes<ShopTable>({[](TDShop& r) { r.Id = 4; }, [](TDShop& r) { r.Id = 4; }});
    EXPECT_THROW(Protobuf::FromBytes<ShopTable>(bytes), Vantrel::ConfigDataError);
    EXPECT_EQ(ShopTable::S(), published);
}

TEST(ConfigTable, RowsFetchedBeforeAReloadKeepTheirValues) {
    LoadTable<LanguageTable>({[](TDLanguage& r) {
        r.Id = 1;
        r.Key = "Hello";
        r.Value = "Hello";
    }});
    // Fetched before the second load, which replaces the published table but must not alter these
    // objects.
    const auto englishRow = LanguageTable::S()->Get(1);
    const auto englishTable = LanguageTable::S();

    LoadTable<LanguageTable>({[](TDLanguage& r) {
        r.Id = 1;
        r.Key = "Hello";
        r.Value = "\xE4\xBD\xA0\xE5\xA5\xBD";
    }});

    EXPECT_EQ(englishRow->Value, "Hello");
    EXPECT_EQ(englishTable->GetValueByKey("Hello"), "Hello");
    EXPECT_EQ(LanguageTable::S()->GetValueByKey("Hello"), "\xE4\xBD\xA0\xE5\xA5\xBD");
}

TEST(ConfigTable, MergeAppendsRowsWithoutRebuildingMaps) {
    const auto target = LoadTable<ShopTable>({[](TDShop& r) { r.Id = 1; }});
    const auto other = LoadTable<ShopTable>({[](TDShop& r) { r.Id = 2; }});
    const auto language = LoadTable<LanguageTable>({});
    target->Merge(*other);
    // This table is of another class and has no rows, so the list stays at two.
    target->Merge(*language);
    ASSERT_EQ(target->list.size(), 2u);
    EXPECT_EQ(target->list[1]->Id, 2);
    // The row is in the list, but Contain asks the id map, which Merge does not rebuild.
    EXPECT_FALSE(target->Contain(2));
    // Merging a table into itself must append the rows it had at the start, two to four, and not
    // chase its own growing list.
    target->Merge(*target);
    EXPECT_EQ(target->list.size(), 4u);
}

TEST(ConfigTable, CloneIsADecodedCopyThatIsPublished) {
    const auto table = LoadTable<ShopTable>({[](TDShop& r) {
        r.Id = 3;
        r.Key = "";
    }});
    const auto copy = std::dynamic_pointer_cast<ShopTable>(table->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, table);
    EXPECT_EQ(copy->Get(3)->Key, "");
    // The rows are copied too, not shared with the source table.
    EXPECT_NE(copy->Get(3), table->Get(3));
    // Cloning publishes the copy, so S() no longer gives the table it was made from.
    EXPECT_EQ(ShopTable::S(), copy);
}

} // namespace
