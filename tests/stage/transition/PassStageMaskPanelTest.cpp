// The transition from a passed stage into the next on the manual clock, started by the stage flow.
#include "stage/overlay/OverlayTables.h"
#include "stage/overlay/OverlayTestApp.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "stage/flow/MainGamingData.h"
#include "stage/overlay/GamingFrontPanel.h"
#include "stage/overlay/GamingTop.h"
#include "stage/overlay/SettingPanel.h"
#include "stage/runtime/GameMgr.h"
#include "stage/transition/PassStageMaskPanel.h"
#include "stage/transition/SettlementPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vantrel::UIID;

namespace {

// Each test starts in stage 1-1 with 1-2 and 1-3 published behind it, passes the stage through
// PassStage() and then follows the mask. Times in the tests count from the press of the next
// button: about one second to black, one of waiting and one back.
class PassStageMaskPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        OverlayTest::PublishStages({{1, 1}, {1, 2}, {1, 3}});
        ASSERT_TRUE(test.StartStage(1, 1));
    }

    // The stage reaches its end: the flow moves the save on and shows the result screen, whose next button
    // opens the transition once it can be pressed.
    PassStageMaskPanel* PassStage() {
        GameMgr::S().GameState(GameState::Over);
        auto* result = test.Panel<SettlementPanel>(UIID::SettlementPanel);
        // The button stays disabled until the result screen has run its course. 600 frames are ten
        // seconds at 60 frames to the second, and the null check comes first because the predicate
        // uses the panel.
        if (!result || !test.app().StepUntil([&] { return result->nextBtn->enabled(); }, 600)) {
            // A fatal assertion needs a function returning void, so the failure is added by hand
            // and the caller gets null.
            ADD_FAILURE() << "no result screen to go on from";
            return nullptr;
        }
        result->nextBtn->onClick().Invoke();
        return test.Panel<PassStageMaskPanel>(UIID::PassStageMaskPanel);
    }
    float Alpha(PassStageMaskPanel* mask) const { return mask->maskImage->color().a; }
    // The scale is read from the parent of the head image, which is what grows and shrinks.
    static float HeadScale(PassStageMaskPanel* mask) {
        return mask->tirraHeadImage->transform()->parent()->localScale().x;
    }
    // Chapter and stage as one number: 1-2 gives 1 * 10 + 2 = 12. It is unambiguous only for
    // stages below 10; 0 means that no stage row is set.
    int Playing() const {
        const auto& row = GameMgr::S().gamingData->tdStage;
        return row ? row->Chapter * 10 + row->Stage : 0;
    }
    // Compares whole entries of the call log, so the text has to match exactly.
    bool Called(const std::string& call) const {
        const auto& calls = OverlayTest::Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    OverlayTest::OverlayTestApp test;
};

TEST_F(PassStageMaskPanelTest, FadesToBlackStartsTheNextStageUnderItAndFadesBack) {
    PassStageMaskPanel* mask = PassStage();
    ASSERT_NE(mask, nullptr);
    // The save already points at stage 2, while the stage being played stays 1-1 until the screen
    // is black.
    EXPECT_EQ(test.player->MainStageData.NewestStageData.StageID, 2);
    EXPECT_EQ(Alpha(mask), 0.0f);
    EXPECT_EQ(HeadScale(mask), 0.0f);
    EXPECT_EQ(mask->loadingText->transform()->localScale().x, 0.0f);

    test.StepSeconds(0.5);
    EXPECT_GT(Alpha(mask), 0.3f);
    EXPECT_LT(Alpha(mask), 0.7f);
    EXPECT_EQ(Playing(), 11) << "nothing is started before the screen is black";

    // Now 1.05 seconds in, just past the end of the fade.
    test.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Alpha(mask), 1.0f);
    EXPECT_EQ(Playing(), 12);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_TRUE(test.Shown(UIID::PassStageMaskPanel)) << "the stage start leaves the transition open";
    EXPECT_TRUE(test.Shown(UIID::GamingFrontPanel));
    EXPECT_EQ(HeadScale(mask), 1.0f);
    EXPECT_EQ(mask->loadingText->transform()->localScale().x, 1.0f);
    // A value of -1 means that no wait is pending.
    EXPECT_NE(mask->waitTimer(), -1);

    // At 1.95 seconds the wait that began at about 1.0 still holds; the next step, to 2.15, is
    // past it and the fade back has begun.
    test.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(Alpha(mask), 1.0f) << "the mask waits a second of real time";
    test.StepSeconds(0.2);
    EXPECT_EQ(HeadScale(mask), 0.0f) << "the one-second swing is over";
    EXPECT_LT(Alpha(mask), 1.0f);
    // At 2.65 seconds the fade back is under way; the last step reaches 3.25, beyond its end at
    // about 3.0.
    test.StepSeconds(0.5);
    EXPECT_TRUE(test.Shown(UIID::PassStageMaskPanel));
    test.StepSeconds(0.6);
    EXPECT_EQ(Alpha(mask), 0.0f);
    EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel));
    EXPECT_TRUE(test.Shown(UIID::GamingFrontPanel));
}

TEST_F(PassStageMaskPanelTest, ScaleZeroStopsTheFadesAndTheSwingButNotTheWait) {
    PassStageMaskPanel* mask = PassStage();
    test.StepSeconds(0.5);
    const float half = Alpha(mask);
    Engine::Time::setTimeScale(0.0f);
    test.StepSeconds(2.0);
    EXPECT_EQ(Alpha(mask), half);
    EXPECT_EQ(Playing(), 11);
    Engine::Time::setTimeScale(1.0f);
    // Only scaled time counts for the fade: 0.5 before the stop and 0.6 now make 1.1 seconds,
    // enough to reach black and start the stage.
    test.StepSeconds(0.6);
    ASSERT_EQ(Playing(), 12);

    Engine::Time::setTimeScale(0.0f);
    test.StepSeconds(1.2);
    EXPECT_EQ(mask->waitTimer(), -1) << "the wait is on real time";
    EXPECT_EQ(HeadScale(mask), 1.0f) << "the swing is on scaled time";
    // The wait is over, but the fade back that follows it needs scaled time, so the mask stays
    // black and open.
    test.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Alpha(mask), 1.0f);
    EXPECT_TRUE(test.Shown(UIID::PassStageMaskPanel));
    Engine::Time::setTimeScale(1.0f);
    test.StepSeconds(1.1);
    EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel));
}

TEST_F(PassStageMaskPanelTest, WithoutHpTheNextStageIsRefusedAndThePlayerIsAtTheTitle) {
    // Set after SetUp has started stage 1-1, so it is the start of 1-2 that meets the empty value.
    test.player->BaseHp = 0;
    PassStageMaskPanel* mask = PassStage();
    test.StepSeconds(1.1);
    EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel));
    EXPECT_EQ(mask->waitTimer(), -1);
    EXPECT_TRUE(test.Shown(UIID::StandbyPanel));
    EXPECT_TRUE(test.Shown(UIID::FloatMessagePanel));
    EXPECT_FALSE(test.Shown(UIID::GamingFrontPanel));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
    EXPECT_EQ(HeadScale(mask), 0.0f);

    // Emptied here so that the log holds only calls made later; three more seconds cover what
    // would have been left of the transition.
    OverlayTest::Calls().clear();
    test.StepSeconds(3.0);
    EXPECT_TRUE(test.Shown(UIID::StandbyPanel));
    EXPECT_TRUE(OverlayTest::Calls().empty()) << "nothing of the stopped transition happens later";
}

// An item flight runs on real time, so a stage can pass while the settings hold the game paused.
TEST_F(PassStageMaskPanelTest, SettingsOpenWhenTheStagePassesAreClosedAndTheTransitionRuns) {
    auto* front = test.Panel<GamingFrontPanel>(UIID::GamingFrontPanel);
    ASSERT_NE(front, nullptr);
    front->gamingTop->settingBtn->onClick().Invoke();
    ASSERT_TRUE(test.Shown(UIID::SettingPanel));
    // The paused clock is the point of the case: the fades run on scaled time and would never move
    // if the pass left the scale at 0.
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f);

    PassStageMaskPanel* mask = PassStage();
    EXPECT_FALSE(test.Shown(UIID::SettingPanel));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    test.StepSeconds(3.2);
    EXPECT_EQ(Playing(), 12);
    EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel));
    EXPECT_EQ(Alpha(mask), 0.0f);
}

// The settings reached over the mask while the next stage waits under it: leaving or restarting from them
// ends the transition, and nothing of it happens afterwards.
TEST_F(PassStageMaskPanelTest, SettingsReachedDuringTheTransitionLeaveNothingBehind) {
    struct Case {
        const char* name;
        void (*press)(SettingPanel&);
        UIID shown;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"exit", [](SettingPanel& s) { s.exitBtn->onClick().Invoke(); }, UIID::StandbyPanel},
        {"restart", [](SettingPanel& s) { s.restartBtn->onClick().Invoke(); }, UIID::GamingFrontPanel},
    };
    for (const Case& c : cases) {
        // The first round uses the stage from SetUp. Its exit leads to the title, so the second
        // round has to start a stage again.
        if (!test.Shown(UIID::GamingFrontPanel)) {
            ASSERT_TRUE(test.StartStage(1, 1));
        }
        // The pass in the previous round moved the save on to 1-2; putting it back gives both
        // rounds the same start.
        test.player->MainStageData.NewestStageData = SingleMainStageData(1, 1);
        PassStageMaskPanel* mask = PassStage();
        test.StepSeconds(1.1);
        ASSERT_EQ(Playing(), 12) << c.name;
        auto* front = test.Panel<GamingFrontPanel>(UIID::GamingFrontPanel);
        front->gamingTop->settingBtn->onClick().Invoke();
        auto* settings = test.Panel<SettingPanel>(UIID::SettingPanel);
        ASSERT_TRUE(test.Shown(UIID::SettingPanel)) << c.name;
        // The wait runs on real time and ends behind the settings, at about 2.0 of these 2.3
        // seconds, while scale 0 holds the fade back. The press therefore comes with a fade still
        // unfinished.
        test.StepSeconds(1.2);

        c.press(*settings);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << c.name;
        EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel)) << c.name;
        EXPECT_EQ(mask->waitTimer(), -1) << c.name;
        EXPECT_TRUE(test.Shown(c.shown)) << c.name;
        OverlayTest::Calls().clear();
        test.StepSeconds(3.0);
        EXPECT_TRUE(test.Shown(c.shown)) << c.name;
        EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel)) << c.name;
        // The log starts after the press, so an entry here would mean that something closed the
        // title later, as a belated stage start might.
        EXPECT_FALSE(Called("StandbyPanel.Close")) << c.name;
    }
}

} // namespace
