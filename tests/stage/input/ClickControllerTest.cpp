/*
 * Taps object 1 in various ways and checks which state the object ends in. A test first describes
 * the object with Place and Click, then Open brings it up, and taps go in either straight through
 * OnSelected or as injected screen clicks. Time moves only by stepped frames and waits, which
 * decides whether taps form one series. Tests that run several cases build new stage data for each
 * and reset the group at the end, so that no count or pending step carries over.
 */
#include "stage/input/InputFixture.h"

#include "engine/ui/Button.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/ClickController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/PassSceneController.h"

namespace {

class ClickControllerTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Place(1, "box");
    }
    ClickController* Ctrl() const { return Obj(1)->GetComponent<ClickController>(); }
    // One tap delivered to object 1, then one frame.
    void TapObject() {
        Ctrl()->OnSelected();
        app.Step();
    }
};

// The numbers given to Click are the object, the place in the list, the state the entry belongs to
// and the state it leads to. With one Single entry there is no series to wait for, so no timer is
// left pending.
TEST_F(ClickControllerTest, SingleEntryTurnsAtOnce) {
    Click(1, 0, 0, 3);
    Open();
    TapObject();
    EXPECT_EQ(Live(1), 3);
    EXPECT_EQ(Ctrl()->timeIndex, -1);
}

TEST_F(ClickControllerTest, QuickSeriesSelectsEntriesByTapCount) {
    struct Case {
        int taps;
        int expected;
    };
    // A Quick entry (3 taps -> 5) first, a Single entry (-> 7) second: a lone tap executes the first entry.
    for (const Case& c : {Case{3, 5}, Case{1, 5}, Case{2, 0}}) {
        SCOPED_TRACE(c.taps);
        stage = std::make_shared<StageData>();
        Place(1, "box");
        Click(1, 0, 0, 5, ClickType::Quick, 3);
        Click(1, 1, 0, 7);
        Open();
        // Taps 0.3 s apart still belong to one series.
        for (int i = 0; i < c.taps; ++i) {
            TapObject();
            Wait(0.3);
        }
        EXPECT_EQ(Live(1), 0) << "nothing turns before the series ends";
        // The series is judged once no further tap comes. Three taps match the Quick entry, and
        // two match neither entry, so the object stays at 0.
        Wait(1.0);
        EXPECT_EQ(Live(1), c.expected);
        EXPECT_EQ(Ctrl()->m_CurrentTime4Quick, 0);
        EXPECT_EQ(Ctrl()->lastClickTime, 0);
        group->Reset();
    }
}

// Both entries belong to state 0 and ask for two taps. The first turns the object to 4, and the
// second still runs after that, so the object ends at 6.
TEST_F(ClickControllerTest, QuickEntriesOfOneCountAllTurnInListOrder) {
    Click(1, 0, 0, 4, ClickType::Quick, 2);
    Click(1, 1, 0, 6, ClickType::Quick, 2);
    Open();
    TapObject();
    Wait(0.2);
    TapObject();
    Wait(1.0);
    EXPECT_EQ(Live(1), 6);
    EXPECT_EQ(Obj(1)->GetComponent<ClickController>()->CurrentState(), 6);
}

TEST_F(ClickControllerTest, GapOnTheRealTimeClockDropsTheSeries) {
    // The second tap comes 0.9 s of game real time after the first, within one long frame: the series is
    // dropped although next to no wall-clock time passes between the two taps here.
    Click(1, 0, 0, 5, ClickType::Quick, 2);
    Open();
    Tap(0, 0);
    Engine::InputInjector::Click(Screen(0, 0));
    app.Step(1, 0.9);
    // The late tap does not open a new series either: the count is 0 and no step is pending, so
    // waiting on changes nothing.
    EXPECT_EQ(Ctrl()->m_CurrentTime4Quick, 0);
    EXPECT_EQ(Ctrl()->timeIndex, -1);
    Wait(2.0);
    EXPECT_EQ(Live(1), 0);
}

TEST_F(ClickControllerTest, ImmediateSingleTapCancelsThePendingSeriesStep) {
    // State 0 starts a series; before its step fires the object moves to state 1, whose lone Single tap
    // runs at once (-> 2). The old series' step must not then execute state 2's entry (-> 3).
    Click(1, 0, 0, 9, ClickType::Quick, 2);
    Click(1, 1, 1, 2);
    Click(1, 2, 2, 3);
    Open();
    TapObject();
    GameExension::Turn2AppointState(Obj(1), 1);
    TapObject();
    EXPECT_EQ(Live(1), 2);
    Wait(1.5);
    EXPECT_EQ(Live(1), 2);
}

// State 4 has an entry of its own, leading to 8, but the list holds just the hide entry from state
// 0.
TEST_F(ClickControllerTest, StateZeroHideEntryIsKeptInLaterStates) {
    Click(1, 0, 0, -1);
    Click(1, 1, 4, 8);
    Open();
    GameExension::Turn2AppointState(Obj(1), 4);
    ASSERT_EQ(Ctrl()->CurrentDataList.size(), 1u);
    EXPECT_EQ(Ctrl()->CurrentDataList[0].SelfTargetState, -1);
    EXPECT_EQ(Ctrl()->CurrentState(), 4);
}

TEST_F(ClickControllerTest, ItemToFindIsFoundOnceWithItsEventAndAnalytics) {
    auto row = std::make_shared<TDStage>();
    row->Chapter = 1;
    row->Stage = 3;
    GameMgr::S().gamingData->tdStage = row;
    stage->AnswerList = {"box"};
    stage->ShowDataMap[1].AllShowDataMap[0].Show = true;
    stage->PosDataMap[1].AllPosDataMap[0].Position = ArrVector3(40, -60, 0);
    Click(1, 0, 0, 2);
    Open();
    // Taken before the tap, because finding the item ends and hides the object.
    const Engine::Vec3 where = Obj(1)->transform()->position();
    TapObject();
    ASSERT_EQ(finds.size(), 1u);
    EXPECT_EQ(finds[0].image, "box");
    EXPECT_EQ(finds[0].position, where);
    GameMgr::S().gamingData->tdStage = nullptr;
    EXPECT_EQ(analytics, std::vector<std::string>{"GetAnswer_1_3_box"});
    EXPECT_TRUE(Obj(1)->GetComponent<BaseController>()->IsEnd());
    EXPECT_FALSE(Obj(1)->activeSelf());
    GameExension::Turn2AppointState(Obj(1), 2);
    EXPECT_NE(Live(1), 2) << "an ended object ignores turns";
}

// The box is an answer here too, but its entry has a count of 2, so the tap only turns it: nothing
// is found and the object goes on.
TEST_F(ClickControllerTest, ItemEntryWithTimeOtherThanOneOnlyTurns) {
    stage->AnswerList = {"box"};
    Click(1, 0, 0, 2, ClickType::Single, 2);
    Open();
    TapObject();
    EXPECT_EQ(Live(1), 2);
    EXPECT_TRUE(finds.empty());
    EXPECT_FALSE(Obj(1)->GetComponent<BaseController>()->IsEnd());
}

TEST_F(ClickControllerTest, PaidTapOnSkipObjectNeedsEnoughHp) {
    StageDataTest::Publish({});
    struct Case {
        int hp;
        int expectedState;
        int expectedHp;
    };
    // The skip cost is 1.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 4, 0}, Case{3, 4, 2}}) {
        SCOPED_TRACE(c.hp);
        stage = std::make_shared<StageData>();
        Place(1, "box");
        Click(1, 0, 0, 4);
        // This entry is what makes a tap on the object cost HP. The tap still leads to state 4
        // from the click entry, not to 6. With 0 HP nothing turns, and with 3 HP 2 are left.
        stage->PassSceneDataMap[1].StateIndex = 6;
        GivePlayer(c.hp);
        Open();
        TapObject();
        EXPECT_EQ(Live(1), c.expectedState);
        EXPECT_EQ(player->Hp(), c.expectedHp);
        group->Reset();
    }
}

TEST_F(ClickControllerTest, SkipButtonTurnsToItsStateWithoutCost) {
    StageDataTest::Publish({});
    auto* panelGo = Engine::GameObject::CreateUI("GamingPanel", root->transform());
    auto* skip = Engine::GameObject::CreateUI("SkipSceneBtn", panelGo->transform());
    skip->AddComponent<Engine::Image>()->SetSprite(atlas->GetSprite("skip"));
    skip->AddComponent<Engine::Button>();
    auto* panel = panelGo->AddComponent<GamingPanel>();
    panel->SkipSceneBtn = skip;
    panel->OnPanelInit();
    // The panel with its button is set up before Open, so that it is there when the object gets a
    // skip button of its own.
    stage->PassSceneDataMap[1].StateIndex = 6;
    GivePlayer(3);
    Open();
    auto* pass = Obj(1)->GetComponent<PassSceneController>();
    ASSERT_NE(pass, nullptr);
    Engine::GameObject* button = pass->btnGo.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->transform()->parent(), Obj(1)->transform());
    EXPECT_EQ(SpriteName(1), "skip");
    EXPECT_EQ(Obj(1)->rectTransform()->sizeDelta().x, 80.0f);
    // Calls the button's handler directly. It leads to state 6 and leaves the HP at 3, unlike a
    // tap on the object itself.
    button->GetComponent<Engine::Button>()->onClick().Invoke();
    EXPECT_EQ(Live(1), 6);
    EXPECT_EQ(player->Hp(), 3);
    group->Reset();
    // Resetting the group also destroys the button, which the handle reports. The plain pointer
    // taken above must not be used from here on.
    EXPECT_FALSE(pass->btnGo.alive());
}

} // namespace
