// The achievement panel inside the chapter screen's layout, with the content's row templates: grown out of
// the achievements button for the newest chapter, its views kept for the same chapter and rebuilt for
// another, the bars, the reward icons, the claim with its events, the shrink and the close with the screen.
#include "frontend/rewards/AchievementPanel.h"
#include "core/event/EventSystem.h"
#include "engine/RectTransform.h"
#include "frontend/menus/ChapterChoicePanel.h"
#include "frontend/menus/MenuFixture.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/AchievementFixture.h"
#include "frontend/rewards/AchievementItem.h"
#include "frontend/rewards/AchievementPart.h"
#include "frontend/rewards/AchievementSystem.h"
#include "frontend/rewards/AchievementTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MenuTest::TemplateBelow;

// Replaces just the loading of the row template, which is taken from below this panel's own
// transform; the rest of the behaviour is the real panel's.
class TestChapterChoicePanel final : public ChapterChoicePanel {
protected:
    Engine::GameObject* LoadItemTemplate() override { return TemplateBelow("ChapterItem", transform()); }
};
// The same replacement for the achievement panel, which asks for its templates by name.
class TestAchievementPanel final : public AchievementPanel {
protected:
    Engine::GameObject* LoadTemplate(const std::string& name) override {
        return TemplateBelow(name, transform());
    }
};

class AchievementPanelTest : public AchievementTest::AchievementFixture {
protected:
    // The frame is about a fifth of the fixture's default: 750 / 5 is 150 and 1334 / 5 is 266.8,
    // rounded to 267.
    AchievementPanelTest() : AchievementFixture(RegisterAchievementTypes, {150, 267}) {
        MenuTest::PublishConstants();
        // Chapter 1 has a part with two achievements and a part with nothing but its own "Part"
        // row; chapter 2 is there to force a rebuild. No row names chapter 3, which the first test
        // uses as the empty case.
        Build({{100, 1, 1, "Part", 0, "3:200"},
               {101, 1, 1, "WatchAD", 2, "3:50;1:1"},
               {102, 1, 1, "ShopBuyHP", 1, "2:1"},
               {110, 1, 2, "Part", 0, "2:3"},
               {200, 2, 1, "Part", 0, "3:10"},
               {201, 2, 1, "WatchAD", 1, "3:5"}});
        player.MainStageData.NewestStageData.Chapter = 1;
        auto types = MenuTest::MenuLayoutTypes();
        // Both test classes must be known to the type set before the layout is built, since the
        // edited layout text names them.
        Vantrel::PrefabComponentAttribute::For<TestChapterChoicePanel>().RegisterTo(*types);
        Vantrel::PrefabComponentAttribute::For<TestAchievementPanel>().RegisterTo(*types);
        std::string layout = StageDataTest::ReadLayout("ChapterChoicePanel");
        layout = MenuTest::Replace(layout, R"("type": "ChapterChoicePanel")",
                                   R"("type": "TestChapterChoicePanel")");
        layout =
            MenuTest::Replace(layout, R"("type": "AchievementPanel")", R"("type": "TestAchievementPanel")");
        Engine::GameObject* root = MenuTest::BuildLayoutText(layout, "ChapterChoicePanel", {}, types);
        // The lookup by base class finds the test subclass. A failed build leaves screen and panel
        // null, and the ASSERT_NE at the top of each test then stops it without a null access.
        screen = root ? root->GetComponent<ChapterChoicePanel>() : nullptr;
        if (screen) screen->PanelInit();
        panel = screen ? screen->achievementPanel.get() : nullptr;
    }
    // A step of 1/64 second has an exact binary value, so frame times add up without rounding
    // drift. Wait(0.3) gives 19.2 + 0.5 = 19.7, cut to 19 frames or about 0.297 seconds.
    void Wait(double seconds) { test.app().Step(static_cast<int>(seconds * 64 + 0.5), 1.0 / 64.0); }
    // The rows of the part view in order (header first), by their achievement's Id.
    static std::vector<int> RowIds(const AchievementPart& view) {
        // A row without an achievement or table row is listed as 0, so it shows up in the
        // comparison instead of vanishing from it.
        std::vector<int> ids;
        for (const auto* row : view.gameObject()->GetComponentsInChildren<AchievementItem>())
            ids.push_back(row->achievement && row->achievement->tDAchievement()
                              ? row->achievement->tDAchievement()->Id
                              : 0);
        return ids;
    }
    // The index leaves out the header: in part 0 of chapter 1, index 0 is achievement 101, while
    // 100 is reached through Header.
    AchievementItem& Row(int part, std::size_t index) {
        return *panel->partList.at(part)->itemList.at(index);
    }
    AchievementItem& Header(int part) { return *panel->partList.at(part)->selfData; }
    // Measures the bar as laid out, as the width of the fill over the width of its parent, so 0.5
    // means half full whatever the size of the frame.
    static float Progress(const AchievementItem& row) {
        const auto* fill = dynamic_cast<const Engine::RectTransform*>(row.unlockGo->transform());
        const auto* bar = dynamic_cast<const Engine::RectTransform*>(fill->parent());
        return fill->rect().width / bar->rect().width;
    }

    ChapterChoicePanel* screen = nullptr;
    AchievementPanel* panel = nullptr;
};

TEST_F(AchievementPanelTest, OpensTheNewestChapterAndRebuildsOnlyForAnother) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until asked for";
    screen->OnClickAchieve();
    // No frame has run since the click, so this sees the start of the growth: scale zero at the
    // button's position. That position is kept to compare with the end of the shrink.
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
    const Engine::Vec3 from = panel->initPos;
    EXPECT_EQ(panel->transform()->localPosition(), from) << "grows out of the button";
    Wait(0.3);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_EQ(panel->transform()->localPosition(), Engine::Vec3{});

    ASSERT_EQ(panel->partList.size(), 2u);
    EXPECT_EQ(RowIds(*panel->partList[0]), (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(RowIds(*panel->partList[1]), (std::vector<int>{110}));
    EXPECT_EQ(Row(0, 0).descriptionText->text(), "WatchAD 101");
    ASSERT_EQ(Row(0, 0).rewardList.size(), 2u);
    // Icons follow the order of the reward text "3:50;1:1": the first stands at 180 and the second
    // 75 further left, at 105.
    EXPECT_FLOAT_EQ(Row(0, 0).rewardList[0]->transform()->localPosition().x, 180.0f);
    EXPECT_FLOAT_EQ(Row(0, 0).rewardList[1]->transform()->localPosition().x, 105.0f);
    EXPECT_EQ(Row(0, 0).rewardList[0]->GetComponentInChildren<Engine::Text>()->text(), "50");
    EXPECT_FLOAT_EQ(Progress(Row(0, 0)), 0.0f);
    EXPECT_FLOAT_EQ(Progress(Header(0)), 0.0f);
    EXPECT_FLOAT_EQ(Progress(Header(1)), 1.0f) << "a part without achievements is full";

    const Engine::Ref<AchievementPart> kept = panel->partList[0];
    // One count towards a target of 2 gives 1 / 2 = 0.5. The bar must show it although the part
    // view is still the same object.
    AchievementSystem::UpdateAchieve(AchieveDefine::WatchAD, 1, 1);
    screen->OnClickAchieve();
    EXPECT_EQ(panel->partList[0], kept) << "the same chapter keeps its views";
    EXPECT_FLOAT_EQ(Progress(Row(0, 0)), 0.5f);

    // Changing the newest chapter in the save has to take effect at the next click, with the panel
    // still open.
    player.MainStageData.NewestStageData.Chapter = 2;
    screen->OnClickAchieve();
    ASSERT_EQ(panel->partList.size(), 1u);
    EXPECT_EQ(RowIds(*panel->partList[0]), (std::vector<int>{200, 201}));
    EXPECT_EQ(Row(0, 0).rewardList.size(), 1u) << "icons of the earlier chapter's rows are gone";

    player.MainStageData.NewestStageData.Chapter = 3;
    screen->OnClickAchieve();
    EXPECT_TRUE(panel->partList.empty()) << "a chapter without achievements shows no parts";

    // Gives a growth started by the last click time to end before the shrink is measured.
    Wait(0.3);
    panel->OnClickClose();
    Wait(0.3);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
    EXPECT_EQ(panel->transform()->localPosition(), from);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the close button only shrinks it";
    screen->PanelClose();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "it closes with the screen";
}

TEST_F(AchievementPanelTest, AClaimRecordsFirstThenTellsTheBarsAndButtons) {
    ASSERT_NE(panel, nullptr);
    std::vector<std::pair<int, bool>> sent;
    auto& bus = Vantrel::EventSystem::S();
    // Each entry pairs the event with the claimed flag as it stood at that moment, so one
    // comparison checks both the order of the events and that the record was written before them.
    const auto listen = [&](int key, const Vantrel::EventParams&) {
        sent.emplace_back(key, player.AchieveData.dataMap.at(101).Rewarded);
    };
    const auto shown = bus.Register(Vantrel::GEID::UpdateShowData, listen);
    const auto buttons = bus.Register(Vantrel::GEID::UpdateBtnState, listen);
    screen->OnClickAchieve();

    // Achievement 101 stands at 0 of 2 and its part has none finished, so neither button may do
    // anything.
    Row(0, 0).claimBtn->onClick().Invoke();
    Header(0).claimBtn->onClick().Invoke();
    EXPECT_TRUE(sent.empty()) << "unfinished: nothing";

    // Written straight into the save, past the counting code, so the button has to read the
    // current count when clicked.
    player.AchieveData.dataMap.at(101).CurValue = 2;
    Row(0, 0).claimBtn->onClick().Invoke();
    EXPECT_EQ(sent,
              (std::vector<std::pair<int, bool>>{{static_cast<int>(Vantrel::GEID::UpdateShowData), true},
                                                 {static_cast<int>(Vantrel::GEID::UpdateBtnState), true}}));
    EXPECT_TRUE(Row(0, 0).rewardFlagGo->activeSelf());
    // The reward "3:50;1:1" pays 50 coins and 1 glass.
    EXPECT_EQ(player.GoldCoin, 50);
    EXPECT_EQ(player.GlassSum, 1);
    Row(0, 0).claimBtn->onClick().Invoke();
    EXPECT_EQ(sent.size(), 2u) << "claimed once";

    // With both achievements of the part finished its own reward can be claimed.
    player.AchieveData.dataMap.at(102).CurValue = 1;
    // Record 102 was also set directly, so the panel is asked for again to bring the header's bar
    // up to date.
    screen->OnClickAchieve();
    EXPECT_FLOAT_EQ(Progress(Header(0)), 1.0f);
    Header(0).claimBtn->onClick().Invoke();
    EXPECT_TRUE(player.AchieveData.dataMap.at(100).Rewarded);
    // The 50 coins from achievement 101 plus the part's own "3:200" make 250.
    EXPECT_EQ(player.GoldCoin, 250);
    // The listeners refer to locals of this test, so they must leave the bus before those go out
    // of scope.
    bus.UnRegister(Vantrel::GEID::UpdateShowData, shown);
    bus.UnRegister(Vantrel::GEID::UpdateBtnState, buttons);
}

} // namespace
