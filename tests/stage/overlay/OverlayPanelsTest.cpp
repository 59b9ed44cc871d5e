// The overlay on the panel manager with its real layout: the curtain and the pause of the settings, the
// top bar, the clue and inventory buttons.
#include "stage/overlay/OverlayTables.h"
#include "stage/overlay/OverlayTestApp.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "stage/clue/CluePanel.h"
#include "stage/data/GamingStage.h"
#include "stage/data/StageData.h"
#include "stage/dialogue/ReviewPanel.h"
#include "stage/overlay/Curtain.h"
#include "stage/overlay/GamingFrontPanel.h"
#include "stage/overlay/GamingTop.h"
#include "stage/overlay/SettingPanel.h"

#include <gtest/gtest.h>

using Vantrel::UIID;

namespace {

// A stage whose scene and data the tests set directly. Both atlas queries answer false, so no
// sprite is reported as present.
class FakeStage : public IGamingStage {
public:
    std::string scene = "Enter";
    std::shared_ptr<StageData> data = std::make_shared<StageData>();

    std::string CurScene() const override { return scene; }
    std::shared_ptr<StageData> CurStageData() const override { return data; }
    bool StageAtlasHas(std::string_view) const override { return false; }
    bool PackageAtlasHas(std::string_view) const override { return false; }
};

// Opens the real front panel over a fake stage 1-2. The member test is declared before stage and
// so is destroyed after it, which is why TearDown closes the panels and clears IGamingStage::S
// while both still exist.
class OverlayPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.data->Chapter = 1;
        stage.data->StageID = 2;
        // Installed before the panel opens, so whatever the panel asks about the current stage is
        // answered by the fake.
        IGamingStage::S = &stage;
        test.mgr().OpenPanelTop(UIID::GamingFrontPanel);
        front = test.Panel<GamingFrontPanel>(UIID::GamingFrontPanel);
        ASSERT_NE(front, nullptr);
    }
    void TearDown() override {
        test.mgr().CloseAllPanel();
        IGamingStage::S = nullptr;
    }

    // The left half stands at -kOpenX when the curtain is open and at 0 when it is closed; the
    // right half mirrors it from +kOpenX.
    float LeftX() const { return front->curtain->leftTrans->localPosition().x; }
    float RightX() const { return front->curtain->rightTrans->localPosition().x; }
    // The overlay's buttons are shown and hidden by scale, 1 for shown and 0 for hidden, so the
    // tests compare the scale and not the active flag.
    static float Scale(Engine::Button* button) { return button->transform()->localScale().x; }
    // Goes through the top bar's button as a player would. The result is null if the panel is not
    // loaded or has another class, so callers assert it before use.
    SettingPanel* OpenSettings() {
        front->gamingTop->settingBtn->onClick().Invoke();
        return test.Panel<SettingPanel>(UIID::SettingPanel);
    }

    OverlayTest::OverlayTestApp test;
    FakeStage stage;
    GamingFrontPanel* front = nullptr;
};

TEST_F(OverlayPanelsTest, TheLayoutBindsEveryPart) {
    // Parts that are dereferenced further down are asserted and end the test when missing. The
    // others are only expected, so one run can report several missing bindings.
    ASSERT_NE(front->cluePanel, nullptr);
    ASSERT_NE(front->curtain, nullptr);
    ASSERT_NE(front->gamingTop, nullptr);
    ASSERT_NE(front->ClueBtn, nullptr);
    ASSERT_NE(front->PackageBtn, nullptr);
    EXPECT_NE(front->curtain->leftTrans, nullptr);
    EXPECT_NE(front->curtain->rightTrans, nullptr);
    GamingTop* top = front->gamingTop;
    EXPECT_NE(top->hpTxt, nullptr);
    EXPECT_NE(top->settingBtn, nullptr);
    EXPECT_NE(top->reviewBtn, nullptr);
    EXPECT_NE(top->penTrans, nullptr);
    ASSERT_NE(top->reviewPanel, nullptr);
    EXPECT_TRUE(top->reviewPanel->closeBtn);
    CluePanel* book = front->cluePanel;
    // The parts have different pointer types; casting them to const void* lets one list and one
    // loop check them all.
    for (const void* part :
         {static_cast<const void*>(book->coverTrans), static_cast<const void*>(book->leftBookTrans),
          static_cast<const void*>(book->itemParTrans), static_cast<const void*>(book->closeBtn),
          static_cast<const void*>(book->leftBtn), static_cast<const void*>(book->rightBtn),
          static_cast<const void*>(book->clueItemTemplate),
          static_cast<const void*>(book->clueItemShowGoTemplate)})
        EXPECT_NE(part, nullptr);
    EXPECT_FALSE(book->gameObject()->activeSelf()) << "the clue book is hidden at every stage start";
    EXPECT_EQ(GamingFrontPanel::S(), front);
    EXPECT_EQ(GamingFrontPanel::PackageBtnTransform(), front->PackageBtn->transform());
    EXPECT_EQ(front->PackageBtn->gameObject()->name(), "PackageBtn") << "obtained items look it up by name";

    SettingPanel* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    for (const void* part :
         {static_cast<const void*>(settings->closeBtn), static_cast<const void*>(settings->musicBtn),
          static_cast<const void*>(settings->soundBtn), static_cast<const void*>(settings->musicCloseGo),
          static_cast<const void*>(settings->soundCloseGo), static_cast<const void*>(settings->goonBtn),
          static_cast<const void*>(settings->restartBtn), static_cast<const void*>(settings->exitBtn),
          static_cast<const void*>(settings->Left18Btn), static_cast<const void*>(settings->Right18Btn),
          static_cast<const void*>(settings->englishTrans), static_cast<const void*>(settings->chineseTrans),
          static_cast<const void*>(settings->pushTrans), static_cast<const void*>(settings->maskTrans)})
        EXPECT_NE(part, nullptr);
}

// However the settings close, the scaled clock runs again and the curtain opens.
TEST_F(OverlayPanelsTest, SettingsPauseScaledTimeWhileTheCurtainMovesOnRealTime) {
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    struct Route {
        const char* name;
        void (*close)(SettingPanel&, OverlayTest::OverlayTestApp&);
    };
    const Route routes[] = {
        {"continue", [](SettingPanel& s, OverlayTest::OverlayTestApp&) { s.goonBtn->onClick().Invoke(); }},
        {"close", [](SettingPanel& s, OverlayTest::OverlayTestApp&) { s.closeBtn->onClick().Invoke(); }},
        {"all panels closed", [](SettingPanel&, OverlayTest::OverlayTestApp& t) { t.mgr().CloseAllPanel(); }},
    };
    for (const Route& route : routes) {
        // A route may close the whole overlay, as "all panels closed" does. Reopening it here
        // keeps the routes independent of their order.
        if (!test.Shown(UIID::GamingFrontPanel)) test.mgr().OpenPanelTop(UIID::GamingFrontPanel);
        auto* scenery = Engine::GameObject::CreateUI("SceneryProbe");
        // A tween on scaled time, 100 units in one second. It has to stand still during the pause
        // and move again after it, which tells the two clocks apart.
        Engine::Tweens::LocalMoveX(scenery->transform(), 100.0f, 1.0f);
        EXPECT_FLOAT_EQ(LeftX(), -Curtain::kOpenX);

        SettingPanel* settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << route.name;
        // After 0.2 real seconds the panel has reached its target place and the mask has faded to
        // alpha 0, although scaled time is stopped.
        test.StepSeconds(0.2);
        EXPECT_FLOAT_EQ(settings->pushTrans->localPosition().x, settings->pushTargetPos.x) << route.name;
        EXPECT_FLOAT_EQ(settings->pushTrans->localPosition().y, settings->pushTargetPos.y) << route.name;
        EXPECT_FLOAT_EQ(settings->maskTrans->GetComponent<Engine::Image>()->color().a, 0.0f) << route.name;
        // This makes 0.6 seconds since the settings opened, by which time both curtain halves have
        // met at 0.
        test.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(LeftX(), 0.0f) << route.name;
        EXPECT_FLOAT_EQ(RightX(), 0.0f) << route.name;
        EXPECT_FLOAT_EQ(scenery->transform()->localPosition().x, 0.0f)
            << route.name << ": scaled tweens stop";

        // The time scale is checked right after closing, with no frame stepped in between, so the
        // clock must be restored by the close itself and not by a later update.
        route.close(*settings, test);
        EXPECT_FALSE(test.Shown(UIID::SettingPanel)) << route.name;
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << route.name;
        test.StepSeconds(0.6);
        // The route that closes all panels takes the curtain's own panel down too, so the
        // curtain's place is checked only where the overlay is still shown.
        if (test.Shown(UIID::GamingFrontPanel)) {
            EXPECT_FLOAT_EQ(LeftX(), -Curtain::kOpenX) << route.name;
            EXPECT_FLOAT_EQ(RightX(), Curtain::kOpenX) << route.name;
        }
        EXPECT_GT(scenery->transform()->localPosition().x, 0.0f) << route.name << ": scaled tweens go on";
        // Each route makes its own probe, so this one is removed before the next starts again from
        // 0.
        Engine::Destroy(scenery);
    }
}

TEST_F(OverlayPanelsTest, CurtainIgnoresGamePauseWithoutAFlag) {
    // One event has no parameter and the other carries a string where a bool belongs. Neither may
    // move the curtain.
    for (const Vantrel::EventParams& params :
         {Vantrel::EventParams{}, Vantrel::EventParams{std::string("yes")}}) {
        Vantrel::EventSystem::S().Send(Vantrel::GEID::GamePause, params);
        test.StepSeconds(0.6);
        EXPECT_FLOAT_EQ(LeftX(), -Curtain::kOpenX);
        EXPECT_FLOAT_EQ(RightX(), Curtain::kOpenX);
    }
    test.mgr().ClosePanel(UIID::GamingFrontPanel);
    // The flag is a proper bool this time, the form the two events above lacked.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GamePause, {true});
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(LeftX(), -Curtain::kOpenX) << "a closed overlay's curtain does not listen";
}

TEST_F(OverlayPanelsTest, TopBarFollowsHpAndShowsThePenHintUntilTheNextStart) {
    GamingTop* top = front->gamingTop;
    // The 5 is the BaseHp that OverlayTestApp gives the player, shown before any HPChange is sent.
    EXPECT_EQ(top->hpTxt->text(), "5");
    test.player->BaseHp = 3;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HPChange);
    EXPECT_EQ(top->hpTxt->text(), "3");
    EXPECT_EQ(top->penTrans->localScale().x, 0.0f);

    Vantrel::EventSystem::S().Send(Vantrel::GEID::ShowStroyPenTip);
    // The hint jumps to scale 10 at once and then shrinks to its normal size of 1 within 0.35
    // seconds.
    EXPECT_EQ(top->penTrans->localScale().x, 10.0f);
    test.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(top->penTrans->localScale().x, 1.0f);

    test.mgr().ClosePanel(UIID::GamingFrontPanel);
    // HP changes while the bar is closed, so its text keeps the old 3. Opening the panel again
    // reads the 2 and also puts the pen hint and the review panel back to scale 0.
    test.player->BaseHp = 2;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HPChange);
    EXPECT_EQ(top->hpTxt->text(), "3") << "a closed top bar does not follow HP";
    test.mgr().OpenPanelTop(UIID::GamingFrontPanel);
    EXPECT_EQ(top->hpTxt->text(), "2");
    EXPECT_EQ(top->penTrans->localScale().x, 0.0f);
    EXPECT_EQ(top->reviewPanel->transform()->localScale().x, 0.0f);
}

TEST_F(OverlayPanelsTest, ClueButtonFollowsTheCluesOfTheCurrentScene) {
    // The fake stage is 1-2, so the "Enter" row belongs to it and the "Study" row, for stage 3,
    // does not.
    OverlayTest::PublishClues({{1, 2, "Enter", "clue_a"}, {1, 3, "Study", "clue_b"}});
    struct Case {
        const char* name;
        std::vector<std::string> held;
        Vantrel::GEID event;
        float before;
        float after;
    };
    const Case cases[] = {
        {"show always shows", {}, Vantrel::GEID::ShowClueBtn, 0, 1},
        {"hide keeps it while the scene holds a clue", {"clue_a"}, Vantrel::GEID::HideClueBtn, 1, 1},
        {"hide hides it when the scene holds none", {}, Vantrel::GEID::HideClueBtn, 1, 0},
        {"start shows it for a listed scene with clues", {"clue_a"}, Vantrel::GEID::GameStart, 0, 1},
        {"start hides it for a listed scene without clues", {}, Vantrel::GEID::GameStart, 1, 0},
    };
    for (const Case& c : cases) {
        // Puts the button in a known state first. In the rows that expect a change this is the
        // opposite of the result, so the event itself must bring it about; the second row expects
        // the button to stay.
        front->SetClueBtnActive(c.before != 0);
        // Held clues are emptied for each case, so a clue from one row cannot decide the next.
        test.player->ClueData.ClueListMap.clear();
        for (const std::string& key : c.held)
            test.player->ClueData.ClueListMap["Enter"].push_back(key);
        Vantrel::EventSystem::S().Send(c.event);
        EXPECT_EQ(Scale(front->ClueBtn), c.after) << c.name;
    }

    // The player does hold a clue in Study, so the reason to hide the button is the table, which
    // has no Study row for stage 2.
    test.player->ClueData.ClueListMap["Study"].push_back("clue_b");
    stage.scene = "Study";
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    EXPECT_EQ(Scale(front->ClueBtn), 0.0f) << "the table lists Study for stage 1-3 only";
}

TEST_F(OverlayPanelsTest, WobbleIsStoppedWhenTheButtonIsSet) {
    front->SetPackageBtnActive(true);
    // Showing the button starts its wobble, and after 0.1 seconds the button is tilted. Hiding it
    // must end the sequence and also set the angle back to 0, or the button would come back
    // tilted.
    test.StepSeconds(0.1);
    EXPECT_NE(front->PackageBtn->transform()->rawLocalEulerAngles().z, 0.0f);
    front->SetPackageBtnActive(false);
    EXPECT_EQ(front->PackageBtn->transform()->rawLocalEulerAngles().z, 0.0f);
    EXPECT_EQ(Scale(front->PackageBtn), 0.0f);
    EXPECT_FALSE(front->packageSequence.IsActive());
}

TEST_F(OverlayPanelsTest, InventoryButtonFollowsTheInventoryAndOpensItInViewMode) {
    EXPECT_EQ(Scale(front->PackageBtn), 0.0f);
    // The test sends no event here: changing the inventory is enough to update the button, in both
    // directions.
    test.player->PackageData.AddData("1_2_Key");
    EXPECT_EQ(Scale(front->PackageBtn), 1.0f);
    test.player->PackageData.RemoveData("1_2_Key");
    EXPECT_EQ(Scale(front->PackageBtn), 0.0f);

    test.player->PackageData.AddData("1_2_Key");
    test.mgr().ClosePanel(UIID::GamingFrontPanel);
    test.mgr().OpenPanelTop(UIID::GamingFrontPanel);
    EXPECT_EQ(Scale(front->PackageBtn), 1.0f) << "an overlay opened over a held item shows the button";

    // The panel opened here is a probe, which keeps the arguments it was given. The single
    // argument is false, the view mode.
    front->PackageBtn->onClick().Invoke();
    auto* inventory = test.Panel<OverlayTest::ProbePanel>(UIID::PackagePanel);
    ASSERT_NE(inventory, nullptr);
    // Asserted because the next line indexes the list. The cast there throws if the argument is
    // not a bool.
    ASSERT_EQ(inventory->lastArgs.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(inventory->lastArgs[0]));
}

TEST_F(OverlayPanelsTest, ClueButtonOpensTheBook) {
    test.player->ClueData.ClueListMap["Enter"].push_back("clue_a");
    front->ClueBtn->onClick().Invoke();
    EXPECT_TRUE(front->cluePanel->gameObject()->activeSelf());
}

} // namespace

namespace {

// Every field, component and reference the four layouts name exists; only the art may still be missing.
TEST(OverlayLayoutsTest, LoadWithoutWarningsButForMissingArt) {
    OverlayTest::OverlayTestApp test;
    // Loading the panels is what writes the warnings, so this loop has to run before the captured
    // console is read.
    for (const UIID id : {UIID::GamingFrontPanel, UIID::SettingPanel, UIID::PassStageMaskPanel,
                          UIID::SettlementPanel})
        EXPECT_NE(test.mgr().GetPanel(id), nullptr) << static_cast<int>(id);
    for (const auto& [level, line] : test.console.Lines()) {
        // Keeps only lines that start with "Prefab "; rfind from position 0 can match only at the
        // start. Lines that name a sprite are passed over, since the art may be missing.
        if (line.rfind("Prefab ", 0) != 0 || line.find("sprite \"") != std::string::npos) continue;
        ADD_FAILURE() << line;
    }
}

} // namespace
