// Restart and exit from the settings panel, through the stage flow.
#include "stage/overlay/OverlayTables.h"
#include "stage/overlay/OverlayTestApp.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "services/config/tables/SubMissionTable.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/overlay/SettingPanel.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vantrel::UIID;

namespace {

// Runs the settings buttons against the real stage flow with stages 1-1 and 1-2 published.
// Analytics events are caught as text in events, so a test can ask whether one was sent.
class SettingFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        OverlayTest::PublishStages({{1, 1}, {1, 2}});
        // The hook captures this fixture and is static, so TearDown must clear it before the
        // fixture is destroyed.
        StageAnalytics::CustomValueEvent = [this](const std::string& id, float value,
                                                  const std::string& label) {
            // A value of 5 with the label "HP" for RestartStage_1_2 becomes
            // "RestartStage_1_2=5/HP". The cast drops any fraction.
            events.push_back(id + "=" + std::to_string(static_cast<int>(value)) + "/" + label);
        };
    }
    void TearDown() override { StageAnalytics::CustomValueEvent = nullptr; }

    SettingPanel* OpenSettings() {
        test.mgr().OpenPanelTop(UIID::SettingPanel);
        return test.Panel<SettingPanel>(UIID::SettingPanel);
    }
    // The stage is in the save as being played at "Room", with an item gained in it.
    void PlayInto(bool review) {
        ASSERT_TRUE(test.StartStage(1, 2, review));
        GameMgr::S().gamingData->SetCurScene("Room");
        MainStageData& save = test.player->MainStageData;
        // The save says "Enter" while the running stage is at "Room". The difference lets the exit
        // test see whether the current scene was written to the save.
        save.CurScene = "Enter";
        save.CurStageDataMap["Enter"] = std::make_shared<StageData>();
        // Added after the stage has started, so it counts as gained in this stage and a restart
        // has to take it away.
        test.player->PackageData.AddData("1_2_Key");
        // Forgets the events of the start, so Sent() finds just what the button under test caused.
        events.clear();
    }
    bool Sent(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    OverlayTest::OverlayTestApp test;
    std::vector<std::string> events;
};

TEST_F(SettingFlowTest, RestartPlaysTheStageAgainFromItsFiles) {
    // Both modes run in the same app, so the review pass starts on top of what the normal pass
    // left behind.
    for (const bool review : {false, true}) {
        PlayInto(review);
        SettingPanel* settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        settings->restartBtn->onClick().Invoke();

        EXPECT_FALSE(test.Shown(UIID::SettingPanel)) << review;
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << review;
        EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming) << review;
        EXPECT_EQ(GameMgr::S().gamingData->tdStage->Stage, 2) << review;
        EXPECT_EQ(GameMgr::S().gamingData->BReview(), review);
        EXPECT_EQ(GameMgr::S().gamingData->CurScene(), "Enter") << review;
        const MainStageData& save = test.player->MainStageData;
        // A normal restart empties the saved progress, while a restart in review leaves it alone:
        // with review false the scene must be empty, with review true it must not be.
        EXPECT_EQ(save.CurScene.empty(), !review) << review;
        EXPECT_EQ(save.CurStageDataMap.empty(), !review) << review;
        const auto& held = test.player->PackageData.PackageList;
        EXPECT_EQ(std::count(held.begin(), held.end(), "1_2_Key"), 0)
            << review << ": the stage's gains are undone";
        // The 5 is the player's HP, which no step of this test lowers.
        EXPECT_TRUE(Sent("RestartStage_1_2=5/HP")) << review;
        EXPECT_TRUE(test.Shown(UIID::GamingFrontPanel)) << review;
    }
}

TEST_F(SettingFlowTest, RestartWithoutHpLeavesThePlayerAtTheTitle) {
    PlayInto(false);
    // Taken away after the stage is running, so the first start succeeds and it is the restart
    // that is refused.
    test.player->BaseHp = 0;
    OpenSettings()->restartBtn->onClick().Invoke();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(test.Shown(UIID::StandbyPanel));
    EXPECT_TRUE(test.Shown(UIID::FloatMessagePanel));
    EXPECT_FALSE(test.Shown(UIID::GamingFrontPanel));
    // The refused restart does not go back to the old stage: the game has left it and the title
    // panel is shown.
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
}

TEST_F(SettingFlowTest, ExitKeepsTheStageInProgressForResuming) {
    for (const bool review : {false, true}) {
        PlayInto(review);
        OpenSettings()->exitBtn->onClick().Invoke();

        EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << review;
        EXPECT_TRUE(test.Shown(UIID::StandbyPanel)) << review;
        EXPECT_FALSE(test.Shown(UIID::GamingFrontPanel)) << review;
        EXPECT_FALSE(test.Shown(UIID::SettingPanel)) << review;
        EXPECT_EQ(GameMgr::S().GameState(), GameState::Null) << review;
        const MainStageData& save = test.player->MainStageData;
        // A normal exit writes the running scene "Room" over the saved "Enter". A review must not
        // touch the main save, so "Enter" stays.
        EXPECT_EQ(save.CurScene, review ? "Enter" : "Room") << review;
        EXPECT_EQ(save.CurStageDataMap.size(), 1u) << review;
        EXPECT_TRUE(Sent("ExitStage_1_2=5/HP")) << review;
    }
}

TEST_F(SettingFlowTest, SideMissionRestartsUntilItsFreePlaysAreUsed) {
    auto table = std::make_shared<SubMissionTable>();
    auto row = std::make_shared<TDSubMission>();
    row->Id = 1;
    row->Chapter = 1;
    row->StageID = 3;
    // Two free plays: loading the mission takes the first and one restart takes the second.
    row->FreeSum = 2;
    row->SubProp = "";
    row->StageType = "Probe";
    table->list.push_back(row);
    table->EndInit();
    // The starter is looked up by the row's StageType. This one merely reports success, so the
    // test covers the counting of plays and not a mission's content.
    StageDataMgr::S().RegisterSubmissionStarter("Probe", [](const SubMissionTable::RowPtr&) { return true; });

    StageDataMgr::S().LoadSubmissionStage(row);
    ASSERT_EQ(GameMgr::S().gameProcessType, GameProcessType::Submission);
    OpenSettings()->restartBtn->onClick().Invoke();
    EXPECT_FALSE(test.Shown(UIID::SettingPanel));
    EXPECT_EQ(GameMgr::S().subGamingData->tdSubMission, row);
    // The map is keyed by chapter 1 and then by stage 3. The count of 2 now equals FreeSum, so the
    // next restart has to be refused.
    EXPECT_EQ((*test.player->submissionData.submissionDataMap[1])[3].FreePlayTime, 2);

    OpenSettings()->restartBtn->onClick().Invoke();
    EXPECT_TRUE(test.Shown(UIID::AddHPPanel)) << "no free play is left";
    EXPECT_TRUE(test.Shown(UIID::SettingPanel)) << "the game stays paused under the offer";
    // The settings panel is still open under the offer, so time stays stopped. The refused attempt
    // is not counted as a play either.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ((*test.player->submissionData.submissionDataMap[1])[3].FreePlayTime, 2);

    // The flow holds this same row object, so the change takes effect at the next press. Plays are
    // still counted when they are unlimited, and the count goes on to 3.
    row->FreeSum = -1;
    // The panel is still open from the refused restart, so it is fetched and not opened again.
    test.Panel<SettingPanel>(UIID::SettingPanel)->restartBtn->onClick().Invoke();
    EXPECT_FALSE(test.Shown(UIID::SettingPanel)) << "unlimited plays always restart";
    EXPECT_EQ((*test.player->submissionData.submissionDataMap[1])[3].FreePlayTime, 3);
    // The manager is a singleton that outlives this test, so the starter is taken out again.
    StageDataMgr::S().RegisterSubmissionStarter("Probe", nullptr);
}

} // namespace
