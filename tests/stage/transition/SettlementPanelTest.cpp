// The result screen: picture, epilogue, the save moved on, and where its buttons lead.
#include "stage/overlay/OverlayTables.h"
#include "stage/overlay/OverlayTestApp.h"

#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"
#include "stage/transition/SettlementPanel.h"

#include <gtest/gtest.h>

using Vantrel::UIID;

namespace {

// The panel is opened directly here, without a pass. The save is therefore moved on by the panel
// itself at the end of the epilogue, and the next button starts the following stage without the
// transition.
TEST(SettlementPanelTest, ButtonsWaitForTheEpilogueAndLeadByStageAndMode) {
    struct Case {
        int chapter;
        bool review;
        bool home;
        UIID opened;
        // The stage the save must name once the epilogue has ended.
        int newestStage;
    };
    // Next leads from 1-1 into 1-2, but from 2-1 to the cheer panel. A review goes back to the
    // chapter choice and leaves the save at 1. Home goes there too, although the save has moved on
    // to 2.
    const Case cases[] = {
        {1, false, false, UIID::GamingFrontPanel, 2},
        {2, false, false, UIID::CheerPanel, 2},
        {1, true, false, UIID::ChapterChoicePanel, 1},
        {1, false, true, UIID::ChapterChoicePanel, 2},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the panels and the save of one case do not reach the next.
        OverlayTest::OverlayTestApp test;
        OverlayTest::PublishStages({{1, 1}, {1, 2}, {2, 1}, {2, 2}});
        test.player->MainStageData.NewestStageData = SingleMainStageData(c.chapter, 1);
        ASSERT_TRUE(test.StartStage(c.chapter, 1, c.review));
        test.mgr().OpenPanel(UIID::SettlementPanel);
        auto* panel = test.Panel<SettlementPanel>(UIID::SettlementPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->titleText->text(), "Title " + std::to_string(c.chapter) + "-1");
        // Both buttons start disabled and scaled to nothing; they must be usable only after the
        // epilogue.
        for (Engine::Button* button : {panel->nextBtn, panel->homeBtn}) {
            EXPECT_FALSE(button->enabled());
            EXPECT_EQ(button->transform()->localScale().x, 0.0f);
        }

        // The picture has reached its place by now, while the epilogue is still running.
        test.StepSeconds(0.6);
        EXPECT_FLOAT_EQ(panel->tweenTrans->localScale().x, SettlementPanel::kPictureScale);
        EXPECT_FLOAT_EQ(panel->tweenTrans->localPosition().x, SettlementPanel::kPicturePos.x);
        EXPECT_EQ(test.player->MainStageData.NewestStageData.StageID, 1)
            << "moved on only once the epilogue ends";
        ASSERT_TRUE(test.app().StepUntil([&] { return panel->nextBtn->enabled(); }, 300));
        EXPECT_TRUE(panel->homeBtn->enabled());
        EXPECT_FLOAT_EQ(panel->nextBtn->transform()->localScale().x, 1.0f);
        EXPECT_EQ(test.player->MainStageData.NewestStageData.StageID, c.newestStage);
        // A reviewed stage is found in the saved map, and the map of current stages stays empty.
        if (c.review) {
            EXPECT_TRUE(test.player->MainStageData.SavedStageDataMap.Contains(c.chapter, 1));
            EXPECT_TRUE(test.player->MainStageData.CurStageDataMap.empty());
        }

        (c.home ? panel->homeBtn : panel->nextBtn)->onClick().Invoke();
        EXPECT_FALSE(test.Shown(UIID::SettlementPanel));
        EXPECT_TRUE(test.Shown(c.opened)) << c.chapter << c.review << c.home;
        // Only the first case gets here: the game must be running 1-2, not merely showing its
        // panel.
        if (c.opened == UIID::GamingFrontPanel) {
            EXPECT_EQ(GameMgr::S().gamingData->tdStage->Stage, 2);
        }
    }
}

// Opened by the pass itself: the save was moved on by the pass and is not moved again, the pass badge
// pops before the epilogue, and the buttons lead through the transition or leave the stage.
TEST(SettlementPanelTest, AfterAPassItLeadsThroughTheTransitionOrOutOfTheStage) {
    for (const bool home : {false, true}) {
        OverlayTest::OverlayTestApp test;
        OverlayTest::PublishStages({{1, 1}, {1, 2}, {1, 3}});
        ASSERT_TRUE(test.StartStage(1, 1));
        // The pass itself moves the save and opens the result screen, so both are checked before
        // any frame is stepped.
        GameMgr::S().GameState(GameState::Over);
        auto* panel = test.Panel<SettlementPanel>(UIID::SettlementPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test.Shown(UIID::SettlementPanel));
        EXPECT_EQ(test.player->MainStageData.NewestStageData.StageID, 2) << "moved on by the pass";
        EXPECT_FALSE(panel->nextBtn->enabled());

        // The limit is twice that of the direct opening, since the pass badge comes before the
        // epilogue here.
        ASSERT_TRUE(test.app().StepUntil([&] { return panel->nextBtn->enabled(); }, 600));
        EXPECT_FLOAT_EQ(panel->passReach->localScale().x, 1.0f);
        EXPECT_EQ(test.player->MainStageData.NewestStageData.StageID, 2) << "not moved on twice";
        // Save and running stage differ at this point: the save names 2, while 1 stays loaded
        // until a button decides.
        EXPECT_EQ(GameMgr::S().gamingData->tdStage->Stage, 1);

        (home ? panel->homeBtn : panel->nextBtn)->onClick().Invoke();
        if (home) {
            EXPECT_TRUE(test.Shown(UIID::ChapterChoicePanel));
            EXPECT_FALSE(test.Shown(UIID::SettlementPanel));
            EXPECT_FALSE(test.Shown(UIID::GamingFrontPanel)) << "the passed stage is left";
            // Home involves no transition, so the rest applies to the next button alone.
            continue;
        }
        EXPECT_TRUE(test.Shown(UIID::PassStageMaskPanel));
        EXPECT_TRUE(test.Shown(UIID::SettlementPanel)) << "the transition fades over the result screen";
        EXPECT_FALSE(panel->nextBtn->enabled()) << "pressed once";
        // Just past the one-second fade: stage 2 has started under the black mask and the result
        // screen is gone.
        test.StepSeconds(1.05);
        EXPECT_EQ(GameMgr::S().gamingData->tdStage->Stage, 2);
        EXPECT_FALSE(test.Shown(UIID::SettlementPanel));
        // 3.15 seconds in all, more than the fade, the wait and the fade back together.
        test.StepSeconds(2.1);
        EXPECT_FALSE(test.Shown(UIID::PassStageMaskPanel));
        EXPECT_TRUE(test.Shown(UIID::GamingFrontPanel));
    }
}

} // namespace
