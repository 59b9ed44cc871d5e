/*
 * Checks how the dialogue table splits the semicolon-separated text columns of a row into maps and
 * lists, and how it groups rows into conversations. A base row comes from Line, and a test adjusts
 * it through a callback before the rows are encoded and loaded. The parameterised cases hold rows
 * that break a rule; for these the load must throw and the published table must stay as it was.
 */
#include "services/config/tables/DialogueDataTable.h"
#include "services/config/ConfigErrors.h"
#include "services/config/TableTestUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ConfigTest::LoadTable;
using testing::ElementsAre;
using testing::Pair;
namespace Protobuf = Vantrel::Utility::Protobuf;

// A line of conversation "Talk" of stage 1-1 with its list columns present and empty.
ConfigTest::RowFill<DialogueDataTable> Line(int32_t id, int32_t index,
                                            std::function<void(TDDialogueData&)> more = nullptr) {
    return [=](TDDialogueData& r) {
        r.Id = id;
        r.StageType = "Main";
        r.Chapter = 1;
        r.StageID = 1;
        r.Group = "Talk";
        r.Index = index;
        // Set to empty text and not left out, because a row that lacks a list column fails the
        // load, as the MissingListColumn case shows for Symbol.
        r.Option = r.Jump = r.Symbol = r.Exhibit = "";
        // Runs last so that a test can overwrite or reset what was set above.
        if (more) more(r);
    };
}

// Position ties the columns together: "Yes" takes the first jump, 5, and the first symbol, while
// "No" takes the second jump, 7, whose leading space is accepted. Symbol may be shorter than
// Option, so "No" simply gets no symbol. Exhibit is not paired with anything and drops its empty
// entry.
TEST(DialogueDataTable, OptionsPairWithJumpsAndSymbolsByPosition) {
    const auto table = LoadTable<DialogueDataTable>({Line(1, 1, [](TDDialogueData& r) {
        r.Option = "Yes;No";
        r.Jump = "5; 7";
        r.Symbol = "Happy";
        r.Exhibit = "Key;;Map";
    })});
    const auto& row = *table->list[0];
    EXPECT_THAT(row.optionMap, ElementsAre(Pair("Yes", 5), Pair("No", 7)));
    EXPECT_EQ(row.symbolMap.size(), 1u);
    EXPECT_EQ(row.symbolMap.at("Yes"), "Happy");
    EXPECT_THAT(row.exhibitList, ElementsAre("Key", "Map"));
}

// The first option is empty, so its jump "x" is no error although it is not a number. "Go" is
// second and takes 9 and "b"; dropping empty entries before pairing would give it "x" and "a".
TEST(DialogueDataTable, EmptyOptionEntriesAreSkippedButKeepTheirPosition) {
    const auto table = LoadTable<DialogueDataTable>({Line(1, 1, [](TDDialogueData& r) {
        r.Option = ";Go";
        r.Jump = "x;9";
        r.Symbol = "a;b";
    })});
    EXPECT_THAT(table->list[0]->optionMap, ElementsAre(Pair("Go", 9)));
    EXPECT_EQ(table->list[0]->symbolMap.at("Go"), "b");
}

// Rows 1 and 2 share a conversation but carry indexes 2 and 1. The list keeps file order, so it
// starts with row 1, while the map is keyed by Index, so key 1 leads to row 2.
TEST(DialogueDataTable, ConversationsOfMainStagesOnly) {
    const auto table = LoadTable<DialogueDataTable>({Line(1, 2), Line(2, 1),
                                                     Line(3, 1, [](TDDialogueData& r) { r.Group = "Other"; }),
                                                     Line(4, 1,
                                                          [](TDDialogueData& r) {
                                                              r.StageType = "SubMission";
                                                              r.Group = "Side";
                                                          }),
                                                     Line(5, 1, [](TDDialogueData& r) {
                                                         r.StageType = "SubMission";
                                                         // A SubMission row may lack its group; the same gap
                                                         // in a Main row fails the load.
                                                         r.Group.reset();
                                                     })});
    const auto talk = table->GetProcessedDialogueData(1, 1, "Talk");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->Group, "Talk");
    EXPECT_EQ(talk->StageType, "Main");
    ASSERT_EQ(talk->dialogueDataList.size(), 2u);
    EXPECT_EQ(talk->dialogueDataList[0]->Id, 1);
    EXPECT_EQ(talk->dialogueDataMap.at(1)->Id, 2);
    EXPECT_NE(table->GetProcessedDialogueData(1, 1, "Other"), nullptr);
    EXPECT_EQ(table->GetProcessedDialogueData(1, 1, "Side"), nullptr);
    EXPECT_EQ(table->GetProcessedDialogueData(1, 2, "Talk"), nullptr);
    EXPECT_EQ(table->GetProcessedDialogueData(2, 1, "Talk"), nullptr);
}

struct BrokenRows {
    const char* name;
    std::vector<ConfigTest::RowFill<DialogueDataTable>> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BrokenRows& c, std::ostream* os) {
    *os << c.name;
}

class DialogueRule : public testing::TestWithParam<BrokenRows> {};

TEST_P(DialogueRule, BrokenRowFailsTheLoad) {
    // The pointers are compared, so replacing the published table with an equal one would fail the
    // test too.
    const auto before = DialogueDataTable::S();
    EXPECT_THROW(
        Protobuf::FromBytes<DialogueDataTable>(ConfigTest::TableBytes<DialogueDataTable>(GetParam().rows)),
        Vantrel::ConfigDataError);
    EXPECT_EQ(DialogueDataTable::S(), before);
}

// "B" has no jump at its position, "3a" is refused rather than read as 3, and index 4 appears
// twice within "Talk", where it has to be a unique key.
INSTANTIATE_TEST_SUITE_P(
    Rows, DialogueRule,
    testing::Values(BrokenRows{"OptionWithoutJump", std::vector{Line(1, 1,
                                                                     [](TDDialogueData& r) {
                                                                         r.Option = "A;B";
                                                                         r.Jump = "3";
                                                                     })}},
                    BrokenRows{"JumpNotDecimal", std::vector{Line(1, 1,
                                                                  [](TDDialogueData& r) {
                                                                      r.Option = "A";
                                                                      r.Jump = "3a";
                                                                  })}},
                    BrokenRows{"OptionTwice", std::vector{Line(1, 1,
                                                               [](TDDialogueData& r) {
                                                                   r.Option = "A;A";
                                                                   r.Jump = "1;2";
                                                               })}},
                    BrokenRows{"MissingListColumn",
                               std::vector{Line(1, 1, [](TDDialogueData& r) { r.Symbol.reset(); })}},
                    BrokenRows{"MainRowWithoutGroup",
                               std::vector{Line(1, 1, [](TDDialogueData& r) { r.Group.reset(); })}},
                    BrokenRows{"IndexTwiceInAConversation", std::vector{Line(1, 4), Line(2, 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
