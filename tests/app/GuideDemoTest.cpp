// The demo tutorial in the real program, from a first launch and through restarts, by injected input only:
// the title held and then the hand and tip on its start button over the darkened screen, the start passed
// through as one click, the introduction, stage 1-1 with its porch door and knocker cut out, a tap outside
// the holes doing nothing and the knocks ending it; a restart before the knocks leaves the title alone and
// shows the door again, and a finished tutorial never shows again. Out of HP later, the HP help points at the
// HP offer's advert button and pays its coins, once.
#include "GalleryFixture.h"
#include "ProgramFixture.h"
#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "engine/Text.h"
#include "engine/ui/EventSystem.h"
#include "guide/panels/GuideHandPanel.h"
#include "guide/panels/GuideTipPanel.h"
#include "guide/panels/UIUnmaskPanel.h"
#include "services/config/tables/ConstTable.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/panels/IGamingScenes.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using Vantrel::UIID;

namespace {

class GuideDemoTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (IsSkipped()) return;
        Launch();
        m_Starts = Vantrel::EventSystem::S().Register(Vantrel::GEID::GameStart,
                                                      [this](int, const Vantrel::EventParams&) { ++starts; });
    }
    void TearDown() override {
        if (app) Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameStart, m_Starts);
        ProgramFixture::TearDown();
    }
    // Closes the program, applies `whileClosed` to its data folder, and launches it again; with
    // shippedSdkSettings, with adverts on from then on.
    void Relaunch(const std::function<void()>& whileClosed = {}, bool shippedSdkSettings = false) {
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameStart, m_Starts);
        Close();
        if (whileClosed) whileClosed();
        log.Clear();
        starts = 0;
        Launch(shippedSdkSettings);
        m_Starts = Vantrel::EventSystem::S().Register(Vantrel::GEID::GameStart,
                                                      [this](int, const Vantrel::EventParams&) { ++starts; });
    }

    static bool Finished() { return GuideComponent::IsGuideFinish(1); }
    // The first launch's tutorial played through: Start on the title, the introduction, the knocks on the
    // porch door.
    void PlayTutorial() {
        ASSERT_TRUE(StartFromTitle());
        ASSERT_TRUE(PassIntro());
        ASSERT_TRUE(app->StepUntil([&] { return AtPorch() && Shown(UIID::GuideHandPanel); }, 60 * 10));
        KnockOnTheDoor();
        ASSERT_TRUE(Finished());
    }
    // The player's data out of HP, written while the program is closed.
    void RunOutOfHP() const {
        EditSave([](nlohmann::json& save) {
            save["BaseHp"] = 0;
            save["PurchaseHp"] = 0;
        });
    }
    // From the title, the chapter screen's enter of chapter 1, which opens the HP offer when HP is out.
    bool EnterChapterOutOfHP() {
        return WaitForTitle() && OpenChapters() && PlayerData::S && PlayerData::S->Hp() == 0 &&
               TapIn(ChapterCard(1), "EnterBtn") && Shown(UIID::AddHPPanel);
    }
    static int State(int id) {
        if (!IGamingScenes::S) return -100;
        const auto& map = IGamingScenes::S->stageDataMap();
        const auto found = map.find("Enter");
        if (found == map.end() || !found->second) return -100;
        const auto base = found->second->BaseDataMap.find(id);
        return base == found->second->BaseDataMap.end() ? -100 : base->second.CurrentStateIndex;
    }
    bool AtPorch() const { return IGamingScenes::S && IGamingScenes::S->curScene() == "Enter"; }
    // The topmost UI element under the widget's centre.
    Engine::GameObject* TopmostOver(const Engine::GameObject& widget) const {
        const auto hits =
            Engine::EventSystem::current().RaycastAll(TestSupport::StagePlayer::ScreenCentre(widget));
        return hits.empty() ? nullptr : hits.front().gameObject;
    }
    std::string TipText() const {
        const auto* tip =
            dynamic_cast<GuideTipPanel*>(Vantrel::UIMgr::S().GetPanelLoaded(UIID::GuideTipPanel));
        return tip && tip->m_TipText ? tip->m_TipText->text() : std::string();
    }
    // The coin count of the chapter screen's resource bar.
    std::string CoinsShown() const {
        const Engine::GameObject* go = player->FindWidget("ChapterChoicePanel/MainTop/Coin/CoinTxt");
        const auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    Engine::GameObject* Porch(int id) const {
        const Engine::GameObject* scene = player->FindWidget("Scene_Enter");
        return scene ? player->FindObject(id, scene) : nullptr;
    }

    static constexpr int kHPHelpStep = 5;
    static constexpr int kHPHelpCoins = 700;
    TestSupport::ConsoleCapture log;
    int starts = 0;

private:
    Vantrel::ListenerToken m_Starts = 0;
};

TEST_F(GuideDemoTest, TheTutorialLeadsFromTheTitleToThePorchDoor) {
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(log.Contains("#GuideStep Start:1"));
    // The title is held while its start button grows in: the screen darkened but for the button, which
    // takes no touch yet.
    EXPECT_TRUE(Shown(UIID::UIUnmaskPanel));
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    ASSERT_TRUE(player->TapWidget("StartBtn"));
    player->Wait(10);
    EXPECT_TRUE(Shown(UIID::StandbyPanel)) << "an early tap starts nothing";
    EXPECT_EQ(starts, 0);

    ASSERT_TRUE(app->StepUntil([] { return Shown(UIID::GuideHandPanel); }, 60 * 5));
    EXPECT_TRUE(Shown(UIID::GuideTipPanel));
    EXPECT_EQ(TipText(), "Tap Start to open the case.");
    const Engine::GameObject* start = player->FindWidget("StartBtn");
    ASSERT_NE(start, nullptr);
    auto* unmask = dynamic_cast<UIUnmaskPanel*>(Vantrel::UIMgr::S().GetPanelLoaded(UIID::UIUnmaskPanel));
    ASSERT_NE(unmask, nullptr);
    ASSERT_EQ(unmask->maskList.size(), 1u);
    EXPECT_LT(
        Engine::Vec3::Distance(unmask->maskList[0]->transform()->position(), start->transform()->position()),
        0.01f);
    EXPECT_EQ(TopmostOver(*start), unmask->shieldAllGo.get()) << "the blocker holds the real touch";

    ASSERT_TRUE(player->TapWidget("StartBtn"));
    EXPECT_TRUE(log.Contains("#GuideStep Finish:2"));
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel));
    ASSERT_TRUE(PassIntro()) << "the press passed through opens the introduction";
    ASSERT_TRUE(app->StepUntil([&] { return starts > 0; }, 60 * 10));
    EXPECT_EQ(starts, 1) << "the press passed through starts the stage once";
    ASSERT_TRUE(app->StepUntil([&] { return AtPorch() && Shown(UIID::GuideHandPanel); }, 60 * 10))
        << "the porch door's step follows the stage's start";
    player->Wait(10);
    EXPECT_EQ(TipText(), "Knock three times on the door.");
    EXPECT_EQ(starts, 1);

    Engine::GameObject* door = Porch(1);
    Engine::GameObject* knocker = Porch(2);
    Engine::GameObject* pot = Porch(6);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(knocker, nullptr);
    ASSERT_NE(pot, nullptr);
    // The knocker and the door cut out of the settled stage; touches pass through the knocker's hole only.
    ASSERT_EQ(unmask->maskList.size(), 2u);
    EXPECT_LT(Engine::Vec3::Distance(unmask->maskList[0]->transform()->position(),
                                     knocker->transform()->position()),
              0.01f);
    EXPECT_LT(
        Engine::Vec3::Distance(unmask->maskList[1]->transform()->position(), door->transform()->position()),
        0.01f);
    EXPECT_EQ(unmask->maskList[1]->rectTransform()->rect().size(), door->rectTransform()->rect().size());
    EXPECT_EQ(TopmostOver(*knocker), knocker);
    // A tap outside the hole reaches nothing below.
    player->TapAt(TestSupport::StagePlayer::ScreenCentre(*pot));
    player->Wait(30);
    EXPECT_EQ(State(6), 0) << "the pot outside the hole stays";
    EXPECT_FALSE(Finished());

    KnockOnTheDoor();
    EXPECT_EQ(State(1), 1) << "the knocks through the hole open the door";
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(log.Contains("#Guide Finish:1"));
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel));
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    player->TapAt(TestSupport::StagePlayer::ScreenCentre(*pot));
    player->Wait(30);
    EXPECT_EQ(State(6), 1) << "the porch plays on";

    // Finished: the next launch shows no tutorial.
    Relaunch();
    ASSERT_TRUE(StartFromTitle());
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(app->StepUntil([&] { return AtPorch(); }, 60 * 20));
    player->WaitSeconds(2);
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel));
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    // Only the HP help is left, waiting for the HP offer; nothing of the first launch's tutorial runs again.
    EXPECT_FALSE(log.Contains("#Guide Start:1"));
    for (const char* step :
         {"#GuideStep Start:1", "#GuideStep Start:2", "#GuideStep Start:3", "#GuideStep Start:4"})
        EXPECT_FALSE(log.Contains(step)) << step;
    EXPECT_EQ(TutorialStep(), kHPHelpStep);
}

TEST_F(GuideDemoTest, ARestartBeforeTheKnocksLeavesTheTitleAloneAndShowsTheDoorAgain) {
    ASSERT_TRUE(StartFromTitle());
    ASSERT_TRUE(PassIntro());
    ASSERT_TRUE(app->StepUntil([&] { return AtPorch() && Shown(UIID::UIUnmaskPanel); }, 60 * 10));

    Relaunch();
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(log.Contains("#GuideStep Start:3"));
    EXPECT_FALSE(log.Contains("#GuideStep Start:1"));
    EXPECT_FALSE(log.Contains("#GuideStep Start:2"));
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel));
    ASSERT_TRUE(player->TapWidget("StartBtn"));
    EXPECT_EQ(starts, 1) << "Start works at once";
    ASSERT_TRUE(app->StepUntil([&] { return AtPorch() && Shown(UIID::GuideHandPanel); }, 60 * 10));
    player->Wait(10);
    EXPECT_EQ(TipText(), "Knock three times on the door.");
    EXPECT_FALSE(Finished());
}

// Out of HP after the tutorial, in either language: the chapter's enter opens the HP offer, which pays the
// help's coins and shows the hand and tip on its advert button over the darkened screen; only that button
// takes a press, which passes through as the click that shows the advert, and the help never shows again.
struct HPHelpCase {
    bool chinese;
    const char* tip;
};
void PrintTo(const HPHelpCase& c, std::ostream* os) {
    *os << (c.chinese ? "Chinese" : "English");
}

class HPHelpTest : public GuideDemoTest, public ::testing::WithParamInterface<HPHelpCase> {};

TEST_P(HPHelpTest, OutOfHPTheOfferPointsAtItsAdvertAndPaysCoins) {
    PlayTutorial();
    EXPECT_EQ(TutorialStep(), kHPHelpStep) << "the HP help follows the tutorial";
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    if (GetParam().chinese) {
        Relaunch();
        ASSERT_TRUE(WaitForTitle());
        ASSERT_TRUE(SwitchToChinese());
    }
    int coins = -1;
    Relaunch(
        [&] {
            RunOutOfHP();
            coins = Save()["GoldCoin"].get<int>();
        },
        true);
    ASSERT_TRUE(WaitForTitle());
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel)) << "the help waits for the offer";
    ASSERT_TRUE(AdvertReady());
    ASSERT_TRUE(EnterChapterOutOfHP());
    EXPECT_EQ(PlayerData::S->GoldCoin, coins + kHPHelpCoins);
    EXPECT_EQ(CoinsShown(), std::to_string(coins + kHPHelpCoins)) << "the chapter screen's bar shows them";
    EXPECT_TRUE(log.Contains("#GuideStep Start:5"));

    ASSERT_TRUE(Shown(UIID::GuideHandPanel));
    ASSERT_TRUE(Shown(UIID::GuideTipPanel));
    EXPECT_EQ(TipText(), GetParam().tip);
    const Engine::GameObject* accept = player->FindWidget("AddHPPanel/AdPanel/AcceptBtn");
    ASSERT_NE(accept, nullptr);
    const Engine::Vec2 at = accept->transform()->position().xy();
    const auto* hand =
        dynamic_cast<GuideHandPanel*>(Vantrel::UIMgr::S().GetPanelLoaded(UIID::GuideHandPanel));
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->finderPosList.size(), 1u);
    EXPECT_LT(Engine::Vec2::Distance(hand->finderPosList[0], at), 0.01f);
    auto* unmask = dynamic_cast<UIUnmaskPanel*>(Vantrel::UIMgr::S().GetPanelLoaded(UIID::UIUnmaskPanel));
    ASSERT_NE(unmask, nullptr);
    ASSERT_EQ(unmask->maskList.size(), 1u);
    EXPECT_LT(Engine::Vec2::Distance(unmask->maskList[0]->transform()->position().xy(), at), 0.01f);
    EXPECT_EQ(unmask->maskList[0]->rectTransform()->rect().size(), accept->rectTransform()->rect().size());
    EXPECT_EQ(TopmostOver(*accept), unmask->shieldAllGo.get()) << "the blocker holds the real touch";

    // The blocker holds every other control of the offer.
    ASSERT_TRUE(player->TapWidget("AddHPPanel/AdPanel/RefuseBtn"));
    player->Wait(10);
    EXPECT_TRUE(Shown(UIID::AddHPPanel)) << "refusing is held while the help shows";
    EXPECT_EQ(TutorialStep(), kHPHelpStep);

    ASSERT_TRUE(player->TapWidget("AddHPPanel/AdPanel/AcceptBtn"));
    EXPECT_TRUE(log.Contains("#GuideStep Finish:5"));
    EXPECT_TRUE(log.Contains("#Guide Finish:2"));
    EXPECT_TRUE(GuideComponent::IsGuideFinish(2));
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    EXPECT_FALSE(Shown(UIID::GuideTipPanel));
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel));
    ASSERT_TRUE(player->WaitUntil([&] { return player->FindWidget("AdOverlay/Close") != nullptr; }, 60 * 30))
        << "the press passed through asks for the advert";
    ASSERT_TRUE(player->TapWidget("AdOverlay/Close"));
    player->Wait(30);
    EXPECT_EQ(PlayerData::S->Hp(), ConstTable::S()->ADGainHP);
    EXPECT_FALSE(Shown(UIID::AddHPPanel));
    EXPECT_EQ(PlayerData::S->GoldCoin, coins + kHPHelpCoins) << "paid once";

    // Finished: out of HP again on a later launch, the offer opens plain and pays nothing.
    Relaunch([&] {
        EXPECT_EQ(Save()["GoldCoin"].get<int>(), coins + kHPHelpCoins) << "the coins reached the save";
        RunOutOfHP();
    });
    ASSERT_TRUE(EnterChapterOutOfHP());
    player->Wait(10);
    EXPECT_FALSE(Shown(UIID::GuideHandPanel));
    EXPECT_FALSE(Shown(UIID::UIUnmaskPanel));
    EXPECT_EQ(PlayerData::S->GoldCoin, coins + kHPHelpCoins);
    EXPECT_FALSE(log.Contains("#Guide Start:"));
    ASSERT_TRUE(player->TapWidget("AddHPPanel/AdPanel/RefuseBtn"));
    EXPECT_FALSE(Shown(UIID::AddHPPanel)) << "the offer refuses as ever";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HPHelpTest,
    ::testing::Values(HPHelpCase{false, "Out of HP! Watch an advert here to refill it. The "
                                        "700 coins are a gift."},
                      HPHelpCase{true, "体力用完了！点这里看广告补充体力，700金币是送你的礼物。"}),
    [](const auto& info) { return info.param.chinese ? "Chinese" : "English"; });

// The HP help over the offer, saved as a picture of the gallery.
class HPHelpGalleryTest : public GalleryOf<GuideDemoTest> {};

TEST_F(HPHelpGalleryTest, Picture) {
    PlayTutorial();
    Relaunch([&] { RunOutOfHP(); });
    ASSERT_TRUE(EnterChapterOutOfHP());
    player->Wait(30);
    Shot("19_guide_hp_help.png");
}

} // namespace
