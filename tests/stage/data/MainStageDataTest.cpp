/*
 * Drives the main-stage part of the player save through finishing a stage, recording stages,
 * counting stars and storing the scene to resume. The tests begin with the fixture's new save,
 * whose newest and only recorded stage is 1-1, and act on data->MainStageData, while the fake
 * stage supplies the scene on show and its data. Results are read back from the save's own fields,
 * the dirty flag and the captured log.
 */
#include "stage/data/SaveFixture.h"

#include <gtest/gtest.h>

namespace StageDataTest {
namespace {

struct NextStageCase {
    const char* name;
    int chapter;
    int stage;
    int expectChapter;
    int expectStage;
};

class TurnToNextStageTest : public SaveFixture, public ::testing::WithParamInterface<NextStageCase> {
protected:
    // The base set-up has to come first because it publishes the tables from which LoadNewSave
    // builds the save.
    void SetUp() override {
        SaveFixture::SetUp();
        LoadNewSave();
        stage.data = std::make_shared<StageData>();
        stage.data->Chapter = GetParam().chapter;
        stage.data->StageID = GetParam().stage;
        data->MainStageData.CurStageDataMap["Enter"] = stage.data;
        data->MainStageData.CurScene = "Enter";
        // Gaining and then using an item leaves it in CurConsumeList, so the test can tell whether
        // the move also emptied the package's per-stage lists.
        data->PackageData.AddData("1_1_Cup");
        data->PackageData.RemoveData("1_1_Cup");
    }
};

TEST_P(TurnToNextStageTest, EmptiesTheStageAndMovesTheNewestStageOn) {
    const NextStageCase& c = GetParam();
    data->MainStageData.NewestStageData = SingleMainStageData(c.chapter, c.stage);
    // False just for 2-1, the last published row. That stage is not in SavedStageDataMap either,
    // since a new save records 1-1 alone, so the same flag fits the Contains check below.
    const bool moves = c.expectChapter != c.chapter || c.expectStage != c.stage;

    data->MainStageData.Turn2NextStage();
    EXPECT_TRUE(data->MainStageData.CurStageDataMap.empty());
    EXPECT_EQ(data->MainStageData.CurScene, "");
    // The scene being played outlives the save's map.
    EXPECT_EQ(stage.data->Chapter, c.chapter);
    EXPECT_EQ(data->MainStageData.NewestStageData.Chapter, c.expectChapter);
    EXPECT_EQ(data->MainStageData.NewestStageData.StageID, c.expectStage);
    EXPECT_EQ(data->MainStageData.SavedStageDataMap.Contains(c.expectChapter, c.expectStage), moves);
    EXPECT_EQ(data->PackageData.CurConsumeList.empty(), moves);
}

INSTANTIATE_TEST_SUITE_P(Stages, TurnToNextStageTest,
                         ::testing::Values(NextStageCase{"NextInChapter", 1, 3, 1, 4},
                                           NextStageCase{"FirstOfNextChapter", 1, 4, 2, 1},
                                           NextStageCase{"LastRowStays", 2, 1, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class MainStageDataTest : public SaveFixture {};

TEST_F(MainStageDataTest, SavedStagesAreRecordedOnce) {
    LoadNewSave();
    MainStageData& stages = data->MainStageData;
    stages.SaveData(1, 2, 3);
    stages.SaveData(1, 2);
    stages.SaveData(2, 1);
    // The new save already holds 1-1, so chapter 1 ends with stages 1 and 2 and chapter 2 with
    // stage 1. The repeated 1-2 adds nothing.
    EXPECT_EQ(stages.SavedStageDataMap.size(), 2u);
    EXPECT_EQ(stages.SavedStageDataMap[1]->size(), 2u);
    EXPECT_EQ(stages.SavedStageDataMap[1]->at(2).StageID, 2);
    EXPECT_FALSE(stages.SavedStageDataMap[1]->at(2).Finished);
    stages.ChangeStar(2);
    stages.ChangeStar(1);
    EXPECT_EQ(stages.TotalStar, 3);
    EXPECT_TRUE(stages.JudgeCurrentAllCollect());
    EXPECT_EQ(stages.GetCollectProcess(1, 2), 1.0f);
}

TEST_F(MainStageDataTest, SaveCurStageRecordsTheSceneShown) {
    LoadNewSave();
    stage.scene = "Room";
    data->MainStageData.SaveCurStage();
    EXPECT_EQ(data->MainStageData.CurScene, "Room");
    EXPECT_TRUE(Dirty());
}

TEST_F(MainStageDataTest, SaveCurStageKeepsTheSceneToResumeWhileNoneIsShown) {
    LoadNewSave();
    data->MainStageData.CurScene = "Room";
    stage.scene = "";
    data->MainStageData.SaveCurStage();
    EXPECT_EQ(data->MainStageData.CurScene, "Room");
    // With no stage published at all the outcome must equal that of an empty scene name.
    IGamingStage::S = nullptr;
    data->MainStageData.SaveCurStage();
    EXPECT_EQ(data->MainStageData.CurScene, "Room");
}

TEST_F(MainStageDataTest, TurnToNextStageWithoutAStageChangesNothing) {
    LoadNewSave();
    data->MainStageData.CurScene = "Room";
    // stage.data is still null here, so the call logs its own name and leaves the resume scene
    // alone.
    data->MainStageData.Turn2NextStage();
    EXPECT_EQ(data->MainStageData.CurScene, "Room");
    EXPECT_TRUE(Logged("Turn2NextStage"));
}

} // namespace
} // namespace StageDataTest
