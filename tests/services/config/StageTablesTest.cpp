/*
 * Checks the lookups and load rules of the stage, sub-mission, clue, package and guide step
 * tables. Each test builds rows in code, loads them through the codec and queries the result. The
 * tables differ in how they treat repeated keys, what they return when nothing matches and which
 * columns a row must have, and the tests record these differences. Clue lookups by key also depend
 * on a static source for the current stage, which the clue fixture clears after each test.
 */
#include "services/config/ConfigErrors.h"
#include "services/config/TableTestUtil.h"
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/GuideStepTable.h"
#include "services/config/tables/PackageTable.h"
#include "services/config/tables/StageTable.h"
#include "services/config/tables/SubMissionTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ConfigTest::LoadTable;
using testing::ElementsAre;
using Vantrel::ConfigDataError;
namespace Protobuf = Vantrel::Utility::Protobuf;

// Sets both list columns even when they are empty, because a stage row without Scene or
// RecyclePackage fails the load.
ConfigTest::RowFill<StageTable> Stage(int32_t id, int32_t chapter, int32_t stage, std::string scenes = "") {
    return [=](TDStage& r) {
        r.Id = id;
        r.Chapter = chapter;
        r.Stage = stage;
        r.Scene = scenes;
        r.RecyclePackage = "";
    };
}

// The first occurrence decides the position: the second "Enter" is dropped and "Room" stays ahead
// of "Hall". The trailing semicolon adds no entry.
TEST(StageTable, SceneListDropsEmptyEntriesAndRepeats) {
    const auto table = LoadTable<StageTable>({[](TDStage& r) {
        r.Scene = "Enter;;Room;Enter;Hall;";
        r.RecyclePackage = "Key;Key;;Map";
    }});
    EXPECT_THAT(table->list[0]->SceneList, ElementsAre("Enter", "Room", "Hall"));
    EXPECT_THAT(table->list[0]->RecyclePackageList, ElementsAre("Key", "Map"));
}

// Rows 1 and 3 share chapter 1, stage 1. The lookup by pair returns row 1, but the chapter list
// keeps both, so it has three rows in file order. The arguments are chapter, then stage: (2, 1)
// finds row 4, whereas the reverse order would find row 2.
TEST(StageTable, FirstRowOfAPairWinsAndTheChapterListsAll) {
    const auto table =
        LoadTable<StageTable>({Stage(1, 1, 1), Stage(2, 1, 2), Stage(3, 1, 1), Stage(4, 2, 1)});
    EXPECT_EQ(table->GetTDStageByID(1, 1)->Id, 1);
    EXPECT_EQ(table->GetTDStageByID(2, 1)->Id, 4);
    EXPECT_EQ(table->GetTDStageByID(1, 3), nullptr);
    EXPECT_EQ(table->GetTDStageByID(3, 1), nullptr);
    const auto chapter = table->GetTDStageListByChapter(1);
    ASSERT_NE(chapter, nullptr);
    ASSERT_EQ(chapter->size(), 3u);
    EXPECT_EQ((*chapter)[2]->Id, 3);
    EXPECT_EQ(table->GetTDStageListByChapter(9), nullptr);
}

TEST(StageTable, ChapterListKeepsItsTableAliveAcrossAReload) {
    // The table returned by LoadTable is a temporary that is gone after this statement, and the
    // next load replaces the published one. From then on only the returned list can keep the rows
    // alive.
    const auto chapter = LoadTable<StageTable>({Stage(1, 1, 1)})->GetTDStageListByChapter(1);
    LoadTable<StageTable>({});
    ASSERT_EQ(chapter->size(), 1u);
    EXPECT_EQ((*chapter)[0]->Id, 1);
}

// A list column or a key column that a row lacks fails the table's load; nothing is published.
template <class Table> void ExpectLoadFails(const ConfigTest::RowFill<Table>& fill) {
    const auto before = Table::S();
    EXPECT_THROW(Protobuf::FromBytes<Table>(ConfigTest::TableBytes<Table>({fill})), ConfigDataError);
    EXPECT_EQ(Table::S(), before);
}

// The stage and clue rows each set one required column and leave out the other, so both are tested
// separately. A missing column differs from an empty one: Stage rows with empty lists load without
// trouble.
TEST(TableRules, MissingRequiredColumnsFailTheLoad) {
    ExpectLoadFails<StageTable>([](TDStage& r) { r.RecyclePackage = ""; });
    ExpectLoadFails<StageTable>([](TDStage& r) { r.Scene = ""; });
    ExpectLoadFails<SubMissionTable>([](TDSubMission&) {});
    ExpectLoadFails<ClueTable>([](TDClue& r) { r.Key = "k"; });
    ExpectLoadFails<ClueTable>([](TDClue& r) { r.Scene = "s"; });
    ExpectLoadFails<PackageTable>([](TDPackage&) {});
}

// Rows 1 and 2 repeat both the chapter and number pair and the prop. The pair lookup returns the
// first of them, while the prop lookup returns both. An unknown prop gives null and not an empty
// list.
TEST(SubMissionTable, LooksUpByChapterAndNumberAndByProp) {
    auto mission = [](int32_t id, int32_t chapter, int32_t number, std::string prop) {
        return ConfigTest::RowFill<SubMissionTable>([=](TDSubMission& r) {
            r.Id = id;
            r.Chapter = chapter;
            r.StageID = number;
            r.SubProp = prop;
        });
    };
    const auto table = LoadTable<SubMissionTable>(
        {mission(1, 1, 1, "Lamp"), mission(2, 1, 1, "Lamp"), mission(3, 2, 1, "Clock")});
    EXPECT_EQ(table->GetTDSubMission(1, 1)->Id, 1);
    EXPECT_EQ(table->GetTDSubMission(2, 1)->Id, 3);
    EXPECT_EQ(table->GetTDSubMission(2, 2), nullptr);
    const auto lamp = table->GetTDSubMissionList("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->size(), 2u);
    EXPECT_EQ(table->GetTDSubMissionList("Desk"), nullptr);
}

class ClueTableTest : public testing::Test {
protected:
    // The source is static and a test's callback captures a local variable by reference. Left in
    // place, it would be called by later tests after that variable is gone.
    void TearDown() override { ClueTable::SetCurrentStageSource(nullptr); }

    static ConfigTest::RowFill<ClueTable> Clue(int32_t id, int32_t stage, std::string scene,
                                               std::string key) {
        return [=](TDClue& r) {
            r.Id = id;
            r.Chapter = 1;
            r.StageID = stage;
            r.Scene = scene;
            r.Key = key;
        };
    }
};

// Unlike the scene list of a stage, this list keeps repeats, so "Cup" stays twice. The column is
// optional: the rows built by Clue leave it out and still load.
TEST_F(ClueTableTest, BottomQuestionKeepsRepeatsAndDropsEmptyEntries) {
    const auto table = LoadTable<ClueTable>({[](TDClue& r) {
        r.Scene = "Room";
        r.Key = "Note";
        r.BottomQuestion = "Cup;;Cup;Pen";
    }});
    EXPECT_THAT(table->list[0]->BottomQuestionList, ElementsAre("Cup", "Cup", "Pen"));
}

TEST_F(ClueTableTest, KeyLookupUsesTheStageBeingPlayed) {
    // Rows 1 and 2 share stage and key but not the scene, which shows that the scene plays no part
    // in this lookup.
    const auto table = LoadTable<ClueTable>(
        {Clue(1, 1, "Room", "Note"), Clue(2, 1, "Hall", "Note"), Clue(3, 2, "Room", "Note")});
    EXPECT_EQ(table->GetDataByKey("Note"), nullptr) << "no stage is being played";

    std::pair<int32_t, int32_t> playing{1, 2};
    ClueTable::SetCurrentStageSource([&] { return std::optional(playing); });
    EXPECT_EQ(table->GetDataByKey("Note")->Id, 3);
    // The callback sees this change through its reference, so the next lookup passes only if the
    // source is asked again and the stage was not remembered from the first call.
    playing = {1, 1};
    EXPECT_EQ(table->GetDataByKey("Note")->Id, 1) << "first row of a key wins";
    EXPECT_EQ(table->GetDataByKey("Map"), nullptr);
}

// The stage is passed as text, chapter and number joined by an underscore, so no current stage
// source is needed. Row 3 has the same scene name but belongs to "1_2" and must not appear in the
// list.
TEST_F(ClueTableTest, SceneListIsPerStageAndScene) {
    const auto table = LoadTable<ClueTable>(
        {Clue(1, 1, "Room", "Note"), Clue(2, 1, "Room", "Map"), Clue(3, 2, "Room", "Key")});
    const auto room = table->GetCurSceneList("1_1", "Room");
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->size(), 2u);
    EXPECT_EQ((*room)[1]->Key, "Map");
    EXPECT_EQ(table->GetCurSceneList("1_1", "Hall"), nullptr);
    EXPECT_EQ(table->GetCurSceneList("1_3", "Room"), nullptr);
}

// A repeated sprite is an error here, whereas repeated keys in the stage, sub-mission and clue
// tables resolve to the first row.
TEST(PackageTable, LooksUpBySpriteAndIdAndRejectsARepeatedSprite) {
    const auto table = LoadTable<PackageTable>({[](TDPackage& r) {
                                                    r.Id = 4;
                                                    r.Sprite = "Key";
                                                },
                                                [](TDPackage& r) {
                                                    r.Id = 5;
                                                    r.Sprite = "Map";
                                                }});
    EXPECT_EQ(table->GetDataBySpriteName("Map")->Id, 5);
    EXPECT_EQ(table->GetDataBySpriteName("Cup"), nullptr);
    EXPECT_EQ(table->GetDataByID(4)->Sprite, "Key");
    EXPECT_EQ(table->GetDataByID(6), nullptr);

    const auto before = PackageTable::S();
    // Encoded outside the EXPECT_THROW, so only the decode can satisfy it.
    const auto bytes = ConfigTest::TableBytes<PackageTable>({[](TDPackage& r) {
                                                                 r.Id = 1;
                                                                 r.Sprite = "Key";
                                                             },
                                                             [](TDPackage& r) {
                                                                 r.Id = 2;
                                                                 r.Sprite = "Key";
                                                             }});
    EXPECT_THROW(Protobuf::FromBytes<PackageTable>(bytes), ConfigDataError);
    EXPECT_EQ(PackageTable::S(), before);
}

// The ids do not ascend and a step of guide 1 lies in between, so sorting by id or taking a
// contiguous block would fail. First and last mean file order: 30 and 5 for guide 2. An unknown
// guide gives an empty list, but null for its first and last step.
TEST(GuideStepTable, StepsOfAGuideInFileOrder) {
    auto step = [](int32_t id, int32_t guide) {
        return ConfigTest::RowFill<GuideStepTable>([=](TDGuideStep& r) {
            r.Id = id;
            r.GuideID = guide;
        });
    };
    const auto table = LoadTable<GuideStepTable>({step(30, 2), step(10, 1), step(20, 2), step(5, 2)});
    const auto steps = table->GetDataAsGuideID(2);
    // Must stop the test on a mismatch, since the checks below index up to element 2.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->Id, 30);
    EXPECT_EQ(steps[2]->Id, 5);
    EXPECT_TRUE(table->GetDataAsGuideID(7).empty());
    EXPECT_EQ(table->GetGuideFirstStep(2)->Id, 30);
    EXPECT_EQ(table->GetGuideLastStep(2)->Id, 5);
    EXPECT_EQ(table->GetGuideFirstStep(7), nullptr);
    EXPECT_EQ(table->GetGuideLastStep(7), nullptr);
    EXPECT_EQ(table->GetDataByStepID(20)->GuideID, 2);
    EXPECT_EQ(table->GetDataByStepID(21), nullptr);
}

} // namespace
