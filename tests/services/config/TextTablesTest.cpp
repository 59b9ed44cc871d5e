/*
 * Tests how the language, tip and constant tables look up rows, expand text and reject bad data.
 * Rows come from small fill lambdas or from key and value pairs, are loaded into a table, and are
 * then checked through its lookups and number fields. A console capture is opened before the load
 * wherever the log matters, so that a message about a repeated key is caught. The dialogue cases
 * share one table that the fixture builds before they run.
 */
#include "services/config/ConfigErrors.h"
#include "services/config/TableTestUtil.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/TipTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ConfigTest::LoadTable;
using testing::ElementsAre;
namespace Protobuf = Vantrel::Utility::Protobuf;

// Captures by value, because the fill runs later, when the row is built, and the parameters are
// gone by then.
ConfigTest::RowFill<LanguageTable> Text(int32_t id, std::string key, std::string value) {
    return [=](TDLanguage& r) {
        r.Id = id;
        r.Key = key;
        r.Value = value;
    };
}

// Both rows use "Title": the lookup gives "A" from the first, and the second leaves one error
// line. The unknown key gives an empty text and logs nothing, since ElementsAre accepts exactly
// one entry.
TEST(LanguageTable, FirstTextOfARepeatedKeyWinsAndIsLogged) {
    TestSupport::ConsoleCapture log;
    const auto table = LoadTable<LanguageTable>({Text(1, "Title", "A"), Text(2, "Title", "B")});
    EXPECT_EQ(table->GetValueByKey("Title"), "A");
    EXPECT_EQ(table->GetValueByKey("Missing"), "");
    EXPECT_THAT(ConfigTest::Errors(log), ElementsAre("LanguageTable Had Key:Title"));
}

TEST(LanguageTable, RowWithoutKeyFailsTheLoad) {
    // Only Value is set, so Key keeps its default, and the parse must throw instead of returning a
    // table with a row that cannot be found.
    EXPECT_THROW(Protobuf::FromBytes<LanguageTable>(
                     ConfigTest::TableBytes<LanguageTable>({[](TDLanguage& r) { r.Value = "v"; }})),
                 Vantrel::ConfigDataError);
}

struct SuitCase {
    // Becomes the end of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* name;
    std::string text;
    std::string expected;
};

// gtest finds this through the argument's namespace and prints the short name in place of the
// struct's bytes.
void PrintTo(const SuitCase& c, std::ostream* os) {
    *os << c.name;
}

class SuitDialogueName : public testing::TestWithParam<SuitCase> {
protected:
    // The cases read one shared table and must not change it. Its rows hold a plain text, a text
    // that refers to another, one that refers to itself, an empty one and one with two references.
    static void SetUpTestSuite() {
        s_Table = LoadTable<LanguageTable>({Text(1, "Tom", "Tom"), Text(2, "Greet", "Hi {Tom}"),
                                            Text(3, "Self", "x{Self}"), Text(4, "Empty", ""),
                                            Text(5, "Twice", "{Tom}{Tom}")});
    }
    static void TearDownTestSuite() { s_Table.reset(); }
    static inline std::shared_ptr<LanguageTable> s_Table;
};

TEST_P(SuitDialogueName, ExpandsReferencesAndMarksHighlights) {
    TestSupport::ConsoleCapture log;
    EXPECT_EQ(s_Table->SuitDialogueName(GetParam().text), GetParam().expected);
}

// Expected in place of "[", with "</color>" in place of the matching "]". A bracket without its
// partner stays as it is.
const std::string kRed = "<color=\"#CD2626\">";

// Replaced text is searched again: "{Greet}!" becomes "Hi {Tom}!" and then "Hi Tom!". A "}" before
// the first "{" is passed over, so "a}b{Tom}" still expands its reference, while "{}" counts as a
// reference that finds no text and disappears.
INSTANTIATE_TEST_SUITE_P(
    Texts, SuitDialogueName,
    testing::Values(SuitCase{"Plain", "no marks", "no marks"},
                    SuitCase{"OneReference", "{Tom} came", "Tom came"},
                    SuitCase{"NestedReference", "{Greet}!", "Hi Tom!"},
                    SuitCase{"ReferenceToEmptyText", "a{Empty}b", "ab"},
                    SuitCase{"ReferenceExpandingToTwo", "{Twice}", "TomTom"},
                    SuitCase{"Highlight", "see [this] and [that]",
                             "see " + kRed + "this</color> and " + kRed + "that</color>"},
                    SuitCase{"ReferenceInsideHighlight", "[{Tom}]", kRed + "Tom</color>"},
                    SuitCase{"NestedHighlights", "[[x]]", kRed + kRed + "x</color></color>"},
                    SuitCase{"OpenBracketOnly", "a [b", "a [b"}, SuitCase{"CloseBracketOnly", "a ]b", "a ]b"},
                    SuitCase{"UnknownKeyGivesEmptyText", "<{Nobody}>", "<>"},
                    SuitCase{"CloseBraceBeforeOpen", "a}b{Tom}", "a}bTom"},
                    SuitCase{"OpenBraceWithoutClose", "a{Tom", "a{Tom"},
                    SuitCase{"EmptyReference", "a{}b", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test on the parameterised fixture: it may use the shared table, but GetParam has no
// value here.
TEST_F(SuitDialogueName, SelfReferenceStopsAndIsLogged) {
    TestSupport::ConsoleCapture log;
    const std::string result = s_Table->SuitDialogueName("{Self}");
    // Each round adds one "x": "x{Self}", then "xx{Self}" and so on. The stopped text therefore
    // starts with "x" and still holds the reference; the size bound leaves the exact stopping
    // round open.
    EXPECT_EQ(result.rfind("x", 0), 0u);
    EXPECT_NE(result.find("{Self}"), std::string::npos);
    EXPECT_LE(result.size(), 2000u);
    // An ASSERT, because the next check reads element 0.
    ASSERT_EQ(ConfigTest::Errors(log).size(), 1u);
    EXPECT_THAT(ConfigTest::Errors(log)[0],
                testing::StartsWith("SuitDialogueName stopped expanding references:"));
}

TEST(TipTable, TipsByStageAndKeyFirstWins) {
    TestSupport::ConsoleCapture log;
    auto tip = [](int32_t id, int32_t stage, std::string key, std::string value) {
        return ConfigTest::RowFill<TipTable>([=](TDTip& r) {
            r.Id = id;
            // The chapter is fixed, so the lookup with chapter 2 further down has to miss.
            r.Chapter = 1;
            r.StageID = stage;
            r.Key = key;
            r.Value = value;
        });
    };
    // Rows 1 and 2 agree in chapter, stage and key, so "Pull" is dropped and logged. Row 3 repeats
    // the key in another stage and is no duplicate.
    const auto table = LoadTable<TipTable>(
        {tip(1, 1, "Door", "Push"), tip(2, 1, "Door", "Pull"), tip(3, 2, "Door", "Lift")});
    EXPECT_EQ(table->GetTipValueByKey(1, 1, "Door"), "Push");
    EXPECT_EQ(table->GetTipValueByKey(1, 2, "Door"), "Lift");
    EXPECT_EQ(table->GetTipValueByKey(1, 3, "Door"), "");
    EXPECT_EQ(table->GetTipValueByKey(2, 1, "Door"), "");
    EXPECT_EQ(table->GetTipValueByKey(1, 1, "Box"), "");
    EXPECT_THAT(ConfigTest::Errors(log), ElementsAre("TipTable Had Key:Door"));
}

using ConstRows = std::vector<std::pair<std::string, std::string>>;

// Valid values, including less usual forms that must parse: " 5 " with blanks around the number,
// and "+1" and "-3" with signs.
const ConstRows kRequiredConsts = {
    {"OutLineRevertMaxHP", "20"}, {"CommonMaxHP", " 5 "}, {"ConsumeHP", "+1"}, {"SkipSceneConsumeHP", "2"},
    {"TipConsumeHP", "-3"},       {"InitHP", "5"},        {"ADGainHP", "2"},   {"Version", "7"}};

// Rows keep the order of the list, which decides the winner when a key occurs twice.
std::vector<uint8_t> ConstBytes(const ConstRows& rows) {
    auto table = std::make_shared<ConstTable>();
    int32_t id = 0;
    for (const auto& [key, value] : rows) {
        auto row = std::make_shared<TDConst>();
        row->Id = ++id;
        row->Key = key;
        row->Value = value;
        table->list.push_back(row);
    }
    return Protobuf::ToBytes(*table);
}

TEST(ConstTable, FillsTheEightNumbersAndKeepsTheFirstOfARepeatedKey) {
    TestSupport::ConsoleCapture log;
    ConstRows rows = kRequiredConsts;
    // A key beyond the required ones stays readable by name, and the second Version has to lose
    // against the 7 already in the list.
    rows.emplace_back("MaxHp", "99");
    rows.emplace_back("Version", "8");
    const auto table = Protobuf::FromBytes<ConstTable>(ConstBytes(rows));
    EXPECT_EQ(table->OutLineRevertMaxHP, 20);
    EXPECT_EQ(table->CommonMaxHP, 5);
    EXPECT_EQ(table->ConsumeHP, 1);
    EXPECT_EQ(table->SkipSceneConsumeHP, 2);
    EXPECT_EQ(table->TipConsumeHP, -3);
    EXPECT_EQ(table->InitHP, 5);
    EXPECT_EQ(table->ADGainHP, 2);
    EXPECT_EQ(table->Version, 7);
    EXPECT_EQ(table->GetDataByKey("MaxHp"), "99");
    EXPECT_EQ(table->GetDataByKey("AddTime"), "");
    EXPECT_THAT(ConfigTest::Errors(log), ElementsAre("ConstTable Had Key:Version"));
}

// The parameter is the key to break and the value it gets; an empty value leaves the row out
// altogether.
class ConstTableRule : public testing::TestWithParam<std::pair<std::string, std::string>> {};

// Each required key removed, or given a value that is no whole decimal int32, fails the load.
TEST_P(ConstTableRule, BrokenRequiredKeyFailsTheLoad) {
    const auto& [key, value] = GetParam();
    ConstRows rows;
    for (const auto& row : kRequiredConsts)
        if (row.first != key) rows.push_back(row);
    // The good row was skipped above, so this is the only one with the key. Added beside the good
    // row it would lose as a repeat, and the load would succeed.
    if (!value.empty()) rows.emplace_back(key, value);
    // Earlier tests may have left a current table, so the failed load is checked against whatever
    // was there before, not against null.
    const auto before = ConstTable::S();
    EXPECT_THROW(Protobuf::FromBytes<ConstTable>(ConstBytes(rows)), Vantrel::ConfigDataError);
    EXPECT_EQ(ConstTable::S(), before);
}

// 2147483648 is one more than the largest int32. Blanks around a number are accepted, but the one
// inside "1 2" is not, and a sign needs digits after it.
INSTANTIATE_TEST_SUITE_P(Values, ConstTableRule,
                         testing::Values(std::pair{"InitHP", ""}, std::pair{"Version", ""},
                                         std::pair{"CommonMaxHP", "5.0"}, std::pair{"ADGainHP", "2x"},
                                         std::pair{"TipConsumeHP", "2147483648"}, std::pair{"ConsumeHP", "+"},
                                         std::pair{"SkipSceneConsumeHP", "1 2"}));

} // namespace
