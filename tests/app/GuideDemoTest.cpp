// The demo tutorial in the real program, from a first launch and through restarts, by injected input only:
// the title held and then the hand and tip on its start button over the darkened screen, the start passed
// through as one click, the introduction, stage 1-1 with its porch door and knocker cut out, a tap outside
// the holes doing nothing and the knocks ending it; a restart before the knocks leaves the title alone and
// shows the door again, and a finished tutorial never shows again.
#include "ProgramFixture.h"
#include "core/event/EventSystem.h"
#include "core/event/GEID.h"
#include "engine/Text.h"
#include "engine/ui/EventSystem.h"
#include "guide/panels/GuideTipPanel.h"
#include "guide/panels/UIUnmaskPanel.h"
#include "stage/data/StageData.h"
#include "stage/panels/IGamingScenes.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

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
    void Relaunch() {
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameStart, m_Starts);
        Close();
        log.Clear();
        starts = 0;
        Launch();
        m_Starts = Vantrel::EventSystem::S().Register(Vantrel::GEID::GameStart,
                                                      [this](int, const Vantrel::EventParams&) { ++starts; });
    }

    static bool Finished() { return GuideComponent::IsGuideFinish(1); }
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
    Engine::GameObject* Porch(int id) const {
        const Engine::GameObject* scene = player->FindWidget("Scene_Enter");
        return scene ? player->FindObject(id, scene) : nullptr;
    }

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
    EXPECT_FALSE(log.Contains("#Guide Start:"));
    EXPECT_FALSE(log.Contains("#GuideStep Start:"));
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

} // namespace
