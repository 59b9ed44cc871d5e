/*
 * Plays taps, holds and drags on overlapping objects and checks which object receives a gesture
 * and when the gesture ends. A press picks the object, moves follow it if it can be dragged, and
 * the release delivers the tap or the drop; the live state shows the outcome and bOperating
 * whether a gesture still holds the input. Around that path the tests put pauses, locks, masks,
 * item flags and a reset in the middle of a tap. Entries are added between Populate and Open, and
 * the looping tests that build scenes reset the group before the next round.
 */
#include "stage/input/InputFixture.h"

#include "stage/input/BasePackageFlag.h"
#include "stage/input/ClickSystem.h"
#include "stage/input/FindHideSystem.h"
#include "stage/input/MainSystem.h"
#include "stage/input/TriggerCheckMask.h"
#include "stage/runtime/ClickController.h"
#include "stage/runtime/DragController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/PasswordChildController.h"

namespace {

// Counts its triggers in place of any real effect, so a test can tell which flag took a tap.
class CountingChoiceFlag : public BasePackageFlag {
public:
    CountingChoiceFlag() : BasePackageFlag(FlagKind::Choice) {}
    void TriggerEvent() override { ++count; }
    int count = 0;
};

class CountingRightFlag : public BasePackageFlag {
public:
    CountingRightFlag() : BasePackageFlag(FlagKind::Right) {}
    void TriggerEvent() override { ++count; }
    int count = 0;
};

// Object 1 (a box, tap -> 1) lies under object 2 (a box, tap -> 2), both at the centre.
class MainSystemTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Populate();
    }
    // Starts from new stage data, so a looping test carries over no entries or states from the
    // round before. With topTaps false, object 2 covers object 1 but has no gesture of its own.
    void Populate(bool topTaps = true) {
        stage = std::make_shared<StageData>();
        Place(1, "box");
        Click(1, 0, 0, 1);
        Place(2, "box");
        if (topTaps) Click(2, 0, 0, 2);
    }
    // An element drawn above the scene at the centre.
    Engine::GameObject* Overlay() {
        // Callers build the scene first, so the overlay is created later and ends up on top of it.
        auto* go = Engine::GameObject::CreateUI("Overlay", root->transform());
        go->AddComponent<Engine::Image>();
        return go;
    }
};

// An object that cannot take the touch lets it through to the one below. The modes differ on
// hidden objects: the main mode passes them over, the hidden-object mode still taps them. As
// object n turns to state n, one number per row tells both expected states.
TEST_F(MainSystemTest, TopmostTouchableObjectIsPicked) {
    enum class Top { Plain, Ended, SwitchedOff, Hidden, NoGesture };
    struct Case {
        const char* name;
        Top top;
        GameModelType mode;
        int tapped;
    };
    const Case cases[] = {
        {"plain", Top::Plain, GameModelType::Main, 2},
        {"ended", Top::Ended, GameModelType::Main, 1},
        {"switched off", Top::SwitchedOff, GameModelType::Main, 1},
        {"hidden", Top::Hidden, GameModelType::Main, 1},
        {"no gesture", Top::NoGesture, GameModelType::Main, 1},
        {"ended, hidden-object mode", Top::Ended, GameModelType::FindHide, 1},
        {"switched off, hidden-object mode", Top::SwitchedOff, GameModelType::FindHide, 1},
        {"hidden, hidden-object mode", Top::Hidden, GameModelType::FindHide, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Populate(c.top != Top::NoGesture);
        // Switched off and hidden come from the stage data and are set before Build; ended is a
        // flag of the live controller and can be set only once the object exists.
        if (c.top == Top::SwitchedOff) stage->CtrlOperateDataMap[2].AllCtrlOperateDataMap[0].IsOn = false;
        if (c.top == Top::Hidden) stage->ShowDataMap[2].AllShowDataMap[0].Show = false;
        Build();
        group->OpenScene();
        SystemMgr::S().Reset();
        SystemMgr::S().SetModel(c.mode);
        SystemMgr::S().OnStart();
        app.Step();
        if (c.top == Top::Ended) Obj(2)->GetComponent<BaseController>()->SetIsEnd(true);
        Tap(0, 0);
        EXPECT_EQ(Live(1), c.tapped == 1 ? 1 : 0);
        EXPECT_EQ(Live(2), c.tapped == 2 ? 2 : 0);
        EXPECT_FALSE(SystemMgr::S().bOperating);
        group->Reset();
    }
}

// The mask has no gesture, yet the touch stops at it and reaches neither object. An object without
// a gesture, by contrast, is passed over.
TEST_F(MainSystemTest, MaskAboveTheSceneBlocksTheTouch) {
    Open();
    Overlay()->AddComponent<TriggerCheckMask>();
    Tap(0, 0);
    EXPECT_EQ(Live(1), 0);
    EXPECT_EQ(Live(2), 0);
}

TEST_F(MainSystemTest, ObjectOfASceneNotRunningIsNotTouched) {
    Open();
    // Stops the scene group alone; the input systems go on running and still find nothing to tap.
    group->SetRunning(false);
    Tap(0, 0);
    EXPECT_EQ(Live(2), 0);
    EXPECT_EQ(Live(1), 0);
}

// Both edges of the click arrive in one frame, so the press has to be handled before the release
// or the tap would be lost.
TEST_F(MainSystemTest, PressAndReleaseInOneFrameIsATap) {
    Open();
    Engine::InputInjector::Click(Screen(10, 10));
    app.Step();
    EXPECT_EQ(Live(2), 2);
    EXPECT_FALSE(SystemMgr::S().bOperating);
}

// The object is chosen at the press and keeps the gesture. Where the pointer is released does not
// matter: 300, 400 is well outside the 100-wide box.
TEST_F(MainSystemTest, TapIsDeliveredAfterSlidingOff) {
    Open();
    Press(0, 0);
    EXPECT_TRUE(SystemMgr::S().bOperating);
    Move(300, 400);
    EXPECT_EQ(Live(2), 0);
    Release(300, 400);
    EXPECT_EQ(Live(2), 2);
    EXPECT_FALSE(SystemMgr::S().bOperating);
}

// With its object gone, the gesture has nobody to deliver to, but the release still has to clear
// bOperating; otherwise later presses would be refused. The tap on object 3 shows that they are
// taken.
TEST_F(MainSystemTest, ObjectRemovedDuringItsGestureDoesNotLockTheInput) {
    Place(3, "small", 300, 0);
    Click(3, 0, 0, 3);
    Open();
    Press(0, 0);
    Engine::Destroy(Obj(2));
    Release(0, 0);
    EXPECT_FALSE(SystemMgr::S().bOperating);
    Tap(300, 0);
    EXPECT_EQ(Live(3), 3);
}

TEST_F(MainSystemTest, PressOnNothingDoesNothing) {
    Open();
    Press(300, 500);
    EXPECT_FALSE(SystemMgr::S().bOperating);
    // Releasing over the objects is not enough: without a press that picked one, there is no
    // gesture to finish.
    Release(0, 0);
    EXPECT_EQ(Live(1), 0);
    EXPECT_EQ(Live(2), 0);
}

TEST_F(MainSystemTest, PauseStopsInputUntilResumed) {
    Open();
    // Pauses the input manager directly, whereas the two tests that pause during a gesture go
    // through GameMgr.
    SystemMgr::S().SetPause(true);
    Tap(0, 0);
    EXPECT_EQ(Live(2), 0);
    SystemMgr::S().SetPause(false);
    Tap(0, 0);
    EXPECT_EQ(Live(2), 2);
}

// A conversation that opens while a press is held pauses the game: the gesture ends there, its release taps
// nothing, and once the game resumes the next press and release tap what they touch, in both modes.
TEST_F(MainSystemTest, APauseDuringAPressEndsTheGestureWithoutATap) {
    for (GameModelType mode : {GameModelType::Main, GameModelType::FindHide}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Populate();
        Place(3, "small", 300, 0);
        Click(3, 0, 0, 3);
        Open(mode);
        Press(0, 0);
        GameMgr::S().GameState(GameState::Pause);
        // This release comes while the game is paused, so the gesture has to be closed by the
        // pause and cannot wait for it.
        Release(0, 0);
        GameMgr::S().GameState(GameState::Gaming);
        EXPECT_FALSE(SystemMgr::S().bOperating);
        Tap(300, 0);
        EXPECT_EQ(Live(3), 3) << "the press after the pause is taken";
        EXPECT_EQ(Live(2), 0) << "the press before the pause taps nothing";
        // The game state is shared beyond this scene, so it is put back before the next mode is
        // tried.
        GameMgr::S().Reset();
        group->Reset();
    }
}

// A drag under way when the game pauses puts its object back where and as it was, with no drop.
TEST_F(MainSystemTest, APauseDuringADragPutsTheObjectBack) {
    Drag(2, 0, DragType::Right, 7);
    Open();
    Obj(2)->transform()->SetSiblingIndex(0);
    Press(30, 10);
    Move(160, 40);
    GameMgr::S().GameState(GameState::Pause);
    // No frame runs between the pause and these checks, so they hold as soon as GameState returns.
    EXPECT_EQ(Obj(2)->transform()->localPosition(), Engine::Vec3::zero());
    EXPECT_EQ(Obj(2)->transform()->GetSiblingIndex(), 0);
    EXPECT_FALSE(Obj(2)->GetComponent<BaseController>()->isWorking);
    Release(160, 40);
    GameMgr::S().GameState(GameState::Gaming);
    EXPECT_EQ(Live(2), 0);
    EXPECT_EQ(Obj(2)->transform()->localPosition(), Engine::Vec3::zero());
    GameMgr::S().Reset();
}

TEST_F(MainSystemTest, LockStateLocksNewPressesUntilAnyLockObjectUnlocks) {
    Place(3, "small", 300, 0);
    // Entering the state of its lock entry makes an object lock the input: 5 for object 3, 6 for
    // object 4. Both act on one shared flag, not on a count of locks.
    stage->LockAllOperateDataMap[3].AllLockAllOperateDataMap[0].StateIndex = 5;
    Place(4, "small", -300, 0);
    stage->LockAllOperateDataMap[4].AllLockAllOperateDataMap[0].StateIndex = 6;
    Open();
    EXPECT_FALSE(SystemMgr::S().LockOperate);
    GameExension::Turn2AppointState(Obj(3), 5);
    EXPECT_TRUE(SystemMgr::S().LockOperate);
    Tap(0, 0);
    EXPECT_EQ(Live(2), 0);
    // Object 4 has no lock entry for state 1: the input unlocks although object 3 still is in its lock state.
    GameExension::Turn2AppointState(Obj(4), 1);
    EXPECT_FALSE(SystemMgr::S().LockOperate);
    Tap(0, 0);
    EXPECT_EQ(Live(2), 2);
}

// The lock is set between press and release. It refuses new presses but lets the held one finish,
// so object 2 still gets its tap.
TEST_F(MainSystemTest, LockDoesNotStopAGestureUnderWay) {
    Place(3, "small", 300, 0);
    stage->LockAllOperateDataMap[3].AllLockAllOperateDataMap[0].StateIndex = 5;
    Open();
    Press(0, 0);
    GameExension::Turn2AppointState(Obj(3), 5);
    Release(0, 0);
    EXPECT_EQ(Live(2), 2);
}

// Object 2 has both a tap to state 2 and a drag to state 7 in state 0; ending in 7 shows that the
// drag was chosen.
TEST_F(MainSystemTest, DragWinsOverTapAndFollowsThePointer) {
    Drag(2, 0, DragType::Right, 7);
    stage->PosDataMap[2].AllPosDataMap[0].Scale = ArrVector3(2, 2, 1);
    Open();
    Press(30, 10);
    auto* base = Obj(2)->GetComponent<BaseController>();
    EXPECT_TRUE(base->isWorking);
    // The object jumps to the pointer at the press itself, before any move, so the grab offset of
    // 30, 10 is not kept.
    EXPECT_EQ(Obj(2)->transform()->localPosition(), (Engine::Vec3{30, 10, 0})) << "centre under the pointer";
    Move(120, 40);
    EXPECT_EQ(Obj(2)->transform()->localPosition(), (Engine::Vec3{120, 40, 0}));
    // From the press at 30, 10 this is 130 to the right and 30 up, so the Right entry matches.
    Release(160, 40);
    EXPECT_FALSE(base->isWorking);
    EXPECT_EQ(Live(2), 7);
    EXPECT_EQ(Live(1), 0) << "the object below is not tapped";
    // The stage data gave it scale 2; a drop leaves it at 1 even when an entry matches.
    EXPECT_EQ(Obj(2)->transform()->localScale(), Engine::Vec3::one());
    EXPECT_FALSE(SystemMgr::S().bOperating);
}

TEST_F(MainSystemTest, DropOnAnotherObjectReachesItsEntry) {
    Place(3, "small", 0, 300);
    DragData& d = Drag(3, 0, DragType::Formal, 8);
    // The entry needs object 2, in state 0, under the release point. Object 1 lies there as well
    // and does not get in the way.
    d.TargetID = 2;
    d.TargetState = 0;
    Open();
    // Sent to the bottom so that both the raise to index 2, the last of three, and the return to 0
    // are visible.
    Obj(3)->transform()->SetSiblingIndex(0);
    Press(0, 300);
    EXPECT_EQ(Obj(3)->transform()->GetSiblingIndex(), 2) << "drawn above its siblings while dragged";
    Move(0, 100);
    // The pointer was at 0, 100, outside the box, one frame earlier; the drop is looked up where
    // the finger is released.
    Release(0, 0);
    EXPECT_EQ(Live(3), 8);
    EXPECT_EQ(Obj(3)->transform()->GetSiblingIndex(), 0) << "sibling place restored";
}

// A move to the right does not match the Up entry. Back2Init is left as Drag creates it, and the
// object returns to its place.
TEST_F(MainSystemTest, UnmatchedDropGoesBackAndIsAtScaleOne) {
    Drag(2, 0, DragType::Up, 7);
    stage->PosDataMap[2].AllPosDataMap[0].Position = ArrVector3(0, 0, 0);
    Open();
    Press(0, 0);
    Move(200, 0);
    Release(200, 0);
    EXPECT_EQ(Live(2), 0);
    EXPECT_EQ(Obj(2)->transform()->localPosition(), (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Obj(2)->transform()->localScale(), Engine::Vec3::one());
}

// The limits hold around the start at 0, 0: x may run from -50 to 20. Two zero vertical limits pin
// y to 0; they do not mean unlimited.
TEST_F(MainSystemTest, LimitedDragIsClampedWhileMoving) {
    DragData& d = Drag(2, 0, DragType::Up, 7);
    d.MoveLimit = true;
    d.Horizontal = ArrVector3(50, 20, 0);
    d.Vertial = ArrVector3(0, 0, 0);
    Open();
    Press(0, 0);
    Move(300, 300);
    EXPECT_EQ(Obj(2)->transform()->localPosition(), (Engine::Vec3{20, 0, 0}));
    Move(-300, 0);
    EXPECT_EQ(Obj(2)->transform()->localPosition(), (Engine::Vec3{-50, 0, 0}));
    Release(-300, 0);
}

// The wheel needs no click entry. It runs from the first image to the last and then wraps: num_0,
// num_1, num_2, and with the third tap num_0 again.
TEST_F(MainSystemTest, TapOnAWheelStepsIt) {
    Place(5, "box", 0, -300);
    stage->PasswordChildDataMap[5].FirstIamge = "num_0";
    stage->PasswordChildDataMap[5].LastIamge = "num_2";
    Open();
    Tap(0, -300);
    EXPECT_EQ(Obj(5)->GetComponent<PasswordChildController>()->currentImage, "num_1");
    Tap(0, -300);
    Tap(0, -300);
    EXPECT_EQ(Obj(5)->GetComponent<PasswordChildController>()->currentImage, "num_0");
}

// In the main mode a flag triggers only when the panel's current scene group is the flag's own;
// the hidden-object mode triggers it even with no group shown.
TEST_F(MainSystemTest, ItemUseFlagsOfTheShownSceneOnly) {
    auto* panelGo = Engine::GameObject::CreateUI("GamingPanel", root->transform());
    auto* panel = panelGo->AddComponent<GamingPanel>();
    panel->OnPanelInit();
    struct Case {
        GameModelType mode;
        bool shown;
        int triggered;
    };
    for (const Case& c : {Case{GameModelType::Main, true, 1}, Case{GameModelType::Main, false, 0},
                          Case{GameModelType::FindHide, false, 1}}) {
        Populate();
        Build();
        group->OpenScene();
        // An empty reference means that the panel shows no scene.
        panel->curSceneGroup = c.shown ? Engine::Ref<SceneGroup>(group) : Engine::Ref<SceneGroup>();
        SystemMgr::S().Reset();
        SystemMgr::S().SetModel(c.mode);
        SystemMgr::S().OnStart();
        auto* flagGo = Overlay();
        // The right flag is added first, yet the choice flag is the one triggered: the kind
        // decides, not the order of the components.
        auto* right = flagGo->AddComponent<CountingRightFlag>();
        auto* choice = flagGo->AddComponent<CountingChoiceFlag>();
        right->sceneGroup = Engine::Ref<SceneGroup>(group);
        choice->sceneGroup = Engine::Ref<SceneGroup>(group);
        app.Step();
        Tap(0, 0);
        EXPECT_EQ(choice->count, c.triggered) << "the choice flag goes before the right one";
        EXPECT_EQ(right->count, 0);
        // A flag that is not triggered does not block: the object below is tapped.
        EXPECT_EQ(Live(2), c.triggered ? 0 : 2);
        // The panel serves the three rows, but the overlay has to go, or its flags would still lie
        // over the next row's scene.
        Engine::Destroy(flagGo);
        group->Reset();
    }
}

TEST_F(MainSystemTest, ModesInstallTheirSystems) {
    struct Case {
        GameModelType mode;
        bool main;
        bool findHide;
    };
    for (const Case& c : {Case{GameModelType::Main, true, false}, Case{GameModelType::FindHide, false, true},
                          Case{GameModelType::Null, false, false}}) {
        SystemMgr& mgr = SystemMgr::S();
        // Both flags are raised by hand so that the checks after Reset show it clearing them, not
        // merely finding them false.
        mgr.LockOperate = true;
        mgr.bOperating = true;
        mgr.Reset();
        EXPECT_FALSE(mgr.LockOperate);
        EXPECT_FALSE(mgr.bOperating);
        EXPECT_FALSE(mgr.bRunning);
        mgr.SetModel(c.mode);
        // An assertion, because the branches below index the list. The Null mode installs no
        // system, yet OnStart still marks the manager as running.
        ASSERT_EQ(mgr.runningSystemList.size(), c.main || c.findHide ? 1u : 0u);
        if (c.main) {
            EXPECT_NE(dynamic_cast<MainSystem*>(mgr.runningSystemList[0].get()), nullptr);
        }
        if (c.findHide) {
            auto* system = dynamic_cast<FindHideSystem*>(mgr.runningSystemList[0].get());
            ASSERT_NE(system, nullptr);
            // This is the factor of 0.5 in the pinch ratio: twice the starting distance adds 0.5
            // to the scale, not 1.
            EXPECT_EQ(system->scaleSpeed, 0.5f);
            // The mode installs a single system, so taps on items go through the click system it
            // holds.
            EXPECT_NE(system->clickSystem, nullptr);
        }
        mgr.OnStart();
        EXPECT_TRUE(mgr.bRunning);
    }
}

// The listener resets SystemMgr from inside the tap, which empties the system list while one of
// its systems is still handling the input. The frame has to finish without using what was removed.
TEST_F(MainSystemTest, TapThatResetsTheSystemsEndsSafely) {
    Open();
    auto* click = Obj(2)->GetComponent<ClickController>();
    ASSERT_NE(click, nullptr);
    const Vantrel::ListenerToken token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::GetAnswer, [](int, const Vantrel::EventParams&) { SystemMgr::S().Reset(); });
    // The name is the image of object 2, so tapping it counts as finding an answer and raises
    // GetAnswer. The list is filled after Open, so it is read at the tap.
    stage->AnswerList = {"box"};
    Tap(0, 0);
    // Removed by hand, since TearDown knows only the tokens in answerTokens.
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GetAnswer, token);
    EXPECT_TRUE(SystemMgr::S().runningSystemList.empty());
    EXPECT_FALSE(SystemMgr::S().bRunning);
}

} // namespace
