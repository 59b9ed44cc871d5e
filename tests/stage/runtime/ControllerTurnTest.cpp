/*
 * Turns objects built from stage data from state to state and checks what their controllers leave
 * behind. A test fills the maps of the stage, Build mounts a controller for the kinds that have an
 * entry for the object, and Turn2AppointState then passes the target through the controllers in
 * the order they were attached. Controllers keep a current state of their own, which can differ
 * from the live state in the base controller when a kind has no entry for the target.
 * Turn2AllSelfComState replays those stored states. Tests that loop over cases make new stage data
 * and reset the group each time, so no state carries over.
 */
#include "stage/runtime/StageSceneFixture.h"

#include "engine/ui/Mask.h"
#include "stage/runtime/CtrlOperateController.h"
#include "stage/runtime/EndController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/ImageController.h"
#include "stage/runtime/JumpSceneController.h"
#include "stage/runtime/PosController.h"
#include "stage/runtime/ShowController.h"
#include "support/ConsoleCapture.h"

#include <any>
#include <functional>
#include <string>
#include <typeinfo>

namespace {

ImageChangeData Img(const char* name, bool mask = false) {
    ImageChangeData d;
    d.ImageName = name;
    d.bMask = mask;
    return d;
}

ShowChangeData Show(bool show, bool full = false, bool noFull = false) {
    ShowChangeData d;
    d.Show = show;
    d.FullScreen = full;
    d.NoFullScreen = noFull;
    return d;
}

// A link that, when turned to `from`, turns its own object to `to` (from -1: to the next state, always).
struct LinkData : ComData {};
class LinkController : public Controller<LinkData> {
public:
    int from = 1;
    int to = 2;
    void Turn2AppointState(int s) override {
        // Stored before the nested turn, so the nested call overwrites it and the link ends on the
        // inner target. Stored afterwards, it would fall back to the outer one.
        SetCurrentState(s);
        // Has no end of its own: each turn asks for the next state, and the depth bound has to
        // stop it.
        if (from == -1)
            GameExension::Turn2AppointState(gameObject(), s + 1);
        else if (s == from)
            GameExension::Turn2AppointState(gameObject(), to);
    }
};

class ControllerTurnTest : public StageSceneFixture {
protected:
    // An object built by hand: base controller, then the link, then the mounted kinds.
    Engine::GameObject* BuildWithLink(LinkController*& link) {
        auto* go = Engine::GameObject::CreateUI("linked", root->transform());
        go->AddComponent<Engine::Image>();
        // The order of attachment is the order of a turn. The link goes after the base and before
        // the mounted kinds, so its nested turn runs while those kinds still wait for the outer
        // target.
        go->AddComponent<BaseController>()->Init();
        link = go->AddComponent<LinkController>();
        link->Init();
        link->SetData(&linkData, nullptr);
        // The base controller added above is found and kept, so mounting adds only the kinds with
        // data. There is no group here, hence the null.
        GameExension::MountController(go, *stage, 1, nullptr);
        return go;
    }
    LinkData linkData;
};

TEST_F(ControllerTurnTest, MountAttachesBaseThenKindsInFixedOrder) {
    AddObject(1);
    // Indexing alone creates the entry for id 1, and that is enough to mount a kind. The entries
    // are made in the reverse of the expected order, which shows that the order comes from the
    // mount table.
    stage->JumpSceneDataMap[1];
    stage->EndDataMap[1].StateIndex = 9;
    stage->CtrlOperateDataMap[1];
    stage->ImageDataMap[1];
    stage->PosDataMap[1];
    stage->ShowDataMap[1];
    Build();

    const std::vector<const std::type_info*> expected = {
        &typeid(BaseController),     &typeid(ShowController),        &typeid(PosController),
        &typeid(ImageController),    &typeid(CtrlOperateController), &typeid(EndController),
        &typeid(JumpSceneController)};
    const auto controllers = Obj(1)->GetComponents<IController>();
    ASSERT_EQ(controllers.size(), expected.size());
    // typeid of the dereferenced pointer gives the controller's real class, not IController.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(typeid(*controllers[i]), *expected[i]) << "position " << i;

    // Starting from 0, each kind must be greater than the one before, so the kinds are unique,
    // ascending and between 1 and 25.
    int previous = 0;
    for (const auto& entry : GameExension::MountTable()) {
        EXPECT_GT(entry.kind, previous) << entry.name;
        EXPECT_LE(entry.kind, 25) << entry.name;
        previous = entry.kind;
    }
}

TEST_F(ControllerTurnTest, MountOnlyAttachesKindsWhoseMapHoldsTheId) {
    AddObject(1);
    AddObject(2);
    stage->ImageDataMap[2];
    Build();
    EXPECT_EQ(Obj(1)->GetComponents<IController>().size(), 1u);
    EXPECT_EQ(Obj(2)->GetComponents<IController>().size(), 2u);
    EXPECT_NE(Obj(2)->GetComponent<ImageController>(), nullptr);
}

TEST_F(ControllerTurnTest, RemountKeepsTheControllerAndRebindsItsData) {
    AddObject(1);
    stage->ImageDataMap[1];
    Build();
    auto* image = Obj(1)->GetComponent<ImageController>();

    // The copy has equal content at other addresses, so the pointer comparisons below tell whether
    // the controllers were bound to the new data.
    StageData other = *stage;
    other.ImageDataMap[1].AllImageDataMap[4] = Img("door_open");
    GameExension::MountController(Obj(1), other, 1, group);

    EXPECT_EQ(Obj(1)->GetComponents<ImageController>().size(), 1u);
    EXPECT_EQ(Obj(1)->GetComponent<ImageController>(), image);
    EXPECT_EQ(image->Data(), &other.ImageDataMap.at(1));
    EXPECT_EQ(Obj(1)->GetComponent<BaseController>()->Data(), &other.BaseDataMap.at(1));
}

TEST_F(ControllerTurnTest, BaseControllerNamesItsObjectAfterTheId) {
    AddObject(7);
    Build();
    EXPECT_EQ(Obj(7)->name(), "7");
}

TEST_F(ControllerTurnTest, TurnIsIgnoredWhileEndedOrDragged) {
    struct Case {
        const char* name;
        int endState; // -100: no EndController
        bool foundMark;
        bool dragged;
        int expectedLive;
    };
    // An object with an EndController counts as ended when its live state equals the end state: 0
    // equals 0 blocks the turn, 5 does not. That comparison replaces the found mark, so in the
    // last case the turn goes through although the mark is set.
    const Case cases[] = {
        {"free object", -100, false, false, 1},
        {"found item", -100, true, false, 0},
        {"dragged", -100, false, true, 0},
        {"live state is the end state", 0, false, false, 0},
        {"end state not reached", 5, false, false, 1},
        {"end controller overrides the found mark", 5, true, false, 1},
    };
    for (const Case& c : cases) {
        stage = std::make_shared<StageData>();
        AddObject(1);
        stage->ImageDataMap[1].AllImageDataMap[1] = Img("door_open");
        if (c.endState != -100) stage->EndDataMap[1].StateIndex = c.endState;
        Build();
        auto* base = Obj(1)->GetComponent<BaseController>();
        // Both flags are set after Build because they live on the base controller, which does not
        // exist before it.
        base->SetIsEnd(c.foundMark);
        base->isWorking = c.dragged;

        GameExension::Turn2AppointState(Obj(1), 1);
        EXPECT_EQ(Live(1), c.expectedLive) << c.name;
        // An empty sprite name shows that an ignored turn reaches none of the mounted controllers,
        // not just that the live state stays.
        EXPECT_EQ(SpriteName(1), c.expectedLive == 1 ? "door_open" : "") << c.name;
        group->Reset();
    }
}

TEST_F(ControllerTurnTest, NestedTurnRunsAtOnceAndLaterKindsTakeTheOuterTarget) {
    AddObject(1);
    stage->ImageDataMap[1].AllImageDataMap[1] = Img("door_open");
    stage->ImageDataMap[1].AllImageDataMap[2] = Img("door_closed");
    LinkController* link = nullptr;
    Engine::GameObject* go = BuildWithLink(link);

    // The base takes 1, then the link takes 1 and starts the turn to 2, which runs through base,
    // link and image and shows door_closed. Back in the outer turn, the image takes 1 and shows
    // door_open again. The object thus ends with live state 2 and the image of state 1.
    GameExension::Turn2AppointState(go, 1);

    EXPECT_EQ(go->GetComponent<BaseController>()->CurrentState(), 2);
    EXPECT_EQ(go->GetComponent<ImageController>()->CurrentState(), 1);
    EXPECT_EQ(go->GetComponent<Engine::Image>()->sprite()->name(), "door_open");
    EXPECT_EQ(link->CurrentState(), 2);
}

TEST_F(ControllerTurnTest, EndlessLinkIsStoppedByTheDepthBound) {
    AddObject(1);
    LinkController* link = nullptr;
    Engine::GameObject* go = BuildWithLink(link);
    link->from = -1;
    TestSupport::ConsoleCapture console;

    GameExension::Turn2AppointState(go, 0);

    // The turn to 0 is the first level, so level 64 turns the base to 63 and the next level is
    // refused.
    EXPECT_EQ(go->GetComponent<BaseController>()->CurrentState(), GameExension::kMaxTurnDepth - 1);
    EXPECT_TRUE(console.Contains("turns nested deeper than 64"));
    console.Clear();
    GameExension::Turn2AppointState(go, 0);
    EXPECT_TRUE(console.Contains("turns nested deeper than 64")) << "the depth is restored after a bound";
}

TEST_F(ControllerTurnTest, TurnToMinusOneHidesAndReplayHidesAgain) {
    AddObject(1);
    stage->ImageDataMap[1].AllImageDataMap[0] = Img("door_closed");
    stage->PosDataMap[1].AllPosDataMap[0].Position = ArrVector3(5, 6, 0);
    // The map entry holds no states, but it mounts the ShowController, which is the one that hides
    // the object at -1.
    stage->ShowDataMap[1];
    Build();
    group->OpenScene();
    ASSERT_EQ(SpriteName(1), "door_closed");

    GameExension::Turn2AppointState(Obj(1), -1);
    EXPECT_FALSE(Obj(1)->activeSelf());
    EXPECT_EQ(Live(1), -1);
    EXPECT_EQ(Obj(1)->GetComponent<ShowController>()->CurrentState(), -1);
    // Image and position have no entry for -1 and keep state 0, so the sprite and the place stay
    // as they were.
    EXPECT_EQ(Obj(1)->GetComponent<ImageController>()->CurrentState(), 0);
    EXPECT_EQ(Obj(1)->GetComponent<PosController>()->CurrentState(), 0);
    EXPECT_EQ(Obj(1)->transform()->localPosition().x, 5.0f);

    // Shown again by hand, so that the replay has to hide it anew from the stored state -1.
    Obj(1)->SetActive(true);
    GameExension::Turn2AllSelfComState(Obj(1));
    EXPECT_FALSE(Obj(1)->activeSelf());
}

TEST_F(ControllerTurnTest, StateWithoutImageEntryKeepsTheOldSpriteAndReplayShowsIt) {
    AddObject(1);
    stage->ImageDataMap[1].AllImageDataMap[0] = Img("door_closed");
    stage->ImageDataMap[1].AllImageDataMap[1] = Img("door_open");
    Build();
    group->OpenScene();

    GameExension::Turn2AppointState(Obj(1), 1);
    // State 3 has no image entry: the live state moves on to 3 while the image controller stays at
    // 1.
    GameExension::Turn2AppointState(Obj(1), 3);
    EXPECT_EQ(SpriteName(1), "door_open");
    EXPECT_EQ(Live(1), 3);
    EXPECT_EQ(Obj(1)->rectTransform()->sizeDelta().x, 30.0f);

    // Cleared by hand so that the replay has something to restore. It uses the image controller's
    // own state 1, not the live state 3, for which there is no sprite.
    Obj(1)->GetComponent<Engine::Image>()->SetSprite(nullptr);
    GameExension::Turn2AllSelfComState(Obj(1));
    EXPECT_EQ(SpriteName(1), "door_open");
}

TEST_F(ControllerTurnTest, ReplayIgnoresDraggedObjectsButNotEndedOnes) {
    struct Case {
        const char* name;
        bool found;
        bool dragged;
        const char* expectedSprite;
    };
    const Case cases[] = {
        {"free", false, false, "door_open"},
        {"found item still replays", true, false, "door_open"},
        {"dragged object is left alone", false, true, ""},
    };
    for (const Case& c : cases) {
        stage = std::make_shared<StageData>();
        // The state is written into the data and no turn is made. Build alone shows no sprite, as
        // the dragged case proves, so a sprite seen below comes from the replay.
        AddObject(1).CurrentStateIndex = 1;
        stage->ImageDataMap[1].AllImageDataMap[1] = Img("door_open");
        stage->ImageDataMap[1].CurrentStateIndex = 1;
        Build();
        auto* base = Obj(1)->GetComponent<BaseController>();
        base->SetIsEnd(c.found);
        base->isWorking = c.dragged;
        GameExension::Turn2AllSelfComState(Obj(1));
        EXPECT_EQ(SpriteName(1), c.expectedSprite) << c.name;
        group->Reset();
    }
}

TEST_F(ControllerTurnTest, HiddenImageKeepsObjectActiveAndHidesOnlyNonEndedChildren) {
    AddObject(1);
    AddObject(2, 1);
    AddObject(3, 1);
    // Object 4 hangs under 2, not under 1, so it is not in the child list of object 1.
    AddObject(4, 2);
    auto& show = stage->ShowDataMap[1].AllShowDataMap;
    show[0] = Show(true);
    show[1] = Show(false);
    show[2] = Show(true);
    Build();
    group->OpenScene();
    auto* image = Obj(1)->GetComponent<Engine::Image>();
    EXPECT_EQ(Obj(1)->GetComponent<ShowController>()->childList.size(), 2u) << "direct children only";

    GameExension::Turn2AppointState(Obj(1), 1);
    // The object is hidden through its alpha and not deactivated, so its children have to be
    // switched off one by one.
    EXPECT_TRUE(Obj(1)->activeSelf());
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_FALSE(Obj(2)->activeSelf());
    EXPECT_FALSE(Obj(3)->activeSelf());
    // activeSelf is the object's own flag. Object 4 is still out of sight because its parent 2 is
    // inactive.
    EXPECT_TRUE(Obj(4)->activeSelf()) << "grandchildren keep their own flag";

    // Marked after it was hidden, so showing the parent again must skip it and leave it inactive.
    Obj(3)->GetComponent<BaseController>()->SetIsEnd(true);
    GameExension::Turn2AppointState(Obj(1), 2);
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_TRUE(Obj(2)->activeSelf());
    EXPECT_FALSE(Obj(3)->activeSelf()) << "an ended child is not re-activated";
}

TEST_F(ControllerTurnTest, FullScreenFlagsMoveTheBar) {
    struct Case {
        bool full;
        bool noFull;
        std::vector<bool> sent;
    };
    // FullScreen sends true and NoFullScreen sends false. With both set, both events go out in
    // that order, so false is the last word.
    const Case cases[] = {
        {false, false, {}}, {true, false, {true}}, {false, true, {false}}, {true, true, {true, false}}};
    std::vector<bool> sent;
    bottomTokens.push_back(Vantrel::EventSystem::S().Register(
        Vantrel::GEID::HideBottomUI,
        [&sent](int, const Vantrel::EventParams& p) { sent.push_back(std::any_cast<bool>(p.at(0))); }));
    for (const Case& c : cases) {
        stage = std::make_shared<StageData>();
        AddObject(1);
        stage->ShowDataMap[1].AllShowDataMap[1] = Show(true, c.full, c.noFull);
        Build();
        // Cleared after Build so that only events sent by the turn are compared.
        sent.clear();
        GameExension::Turn2AppointState(Obj(1), 1);
        EXPECT_EQ(sent, c.sent) << c.full << c.noFull;
        group->Reset();
    }
}

TEST_F(ControllerTurnTest, PositionEntrySetsTransformAndResetRestoresIt) {
    AddObject(1);
    PosChangeData& entry = stage->PosDataMap[1].AllPosDataMap[1];
    entry.Position = ArrVector3(1, 2, 3);
    entry.Rotation = ArrVector3(0, 0, 90);
    entry.Scale = ArrVector3(2, 2, 1);
    Build();
    Engine::GameObject* go = Obj(1);

    GameExension::Turn2AppointState(go, 1);
    auto* pos = go->GetComponent<PosController>();
    EXPECT_EQ(go->transform()->localPosition().y, 2.0f);
    EXPECT_EQ(go->transform()->rawLocalEulerAngles().z, 90.0f);
    EXPECT_EQ(go->transform()->localScale().x, 2.0f);
    EXPECT_EQ(pos->GetCurStatePos().z, 3.0f);

    // Moves the object off its place without changing its state. Back2CurrentPos must return it to
    // the x of state 1, which is 1.
    go->transform()->SetLocalPosition({50, 50, 0});
    pos->Back2CurrentPos();
    EXPECT_EQ(go->transform()->localPosition().x, 1.0f);

    // The object is still read after the reset: position, rotation and scale must be back at their
    // defaults and the controllers gone, so that its next use does not inherit them.
    group->Reset();
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(go->transform()->rawLocalEulerAngles().z, 0.0f);
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(go->GetComponents<IController>().empty());
}

TEST_F(ControllerTurnTest, MaskStaysUntilResetAndSpriteIsCleared) {
    AddObject(1);
    stage->ImageDataMap[1].AllImageDataMap[1] = Img("door_open", true);
    stage->ImageDataMap[1].AllImageDataMap[2] = Img("door_closed", false);
    Build();
    Engine::GameObject* go = Obj(1);
    GameExension::Turn2AppointState(go, 1);
    EXPECT_NE(go->GetComponent<Engine::Mask>(), nullptr);
    // The same state again must not add a second mask.
    GameExension::Turn2AppointState(go, 1);
    EXPECT_EQ(go->GetComponents<Engine::Mask>().size(), 1u);
    // An entry without bMask shows its sprite but does not take the mask away; the reset does.
    GameExension::Turn2AppointState(go, 2);
    EXPECT_NE(go->GetComponent<Engine::Mask>(), nullptr);

    group->Reset();
    EXPECT_EQ(go->GetComponent<Engine::Mask>(), nullptr);
    EXPECT_EQ(go->GetComponent<Engine::Image>()->sprite(), nullptr);
}

TEST_F(ControllerTurnTest, ImageIsLeftToSkipButtonsAndPasswordWheels) {
    struct Case {
        const char* name;
        std::function<void(StageData&)> add;
    };
    const Case cases[] = {
        {"skip-scene button", [](StageData& s) { s.PassSceneDataMap[1]; }},
        {"password wheel", [](StageData& s) { s.PasswordChildDataMap[1]; }},
    };
    for (const Case& c : cases) {
        stage = std::make_shared<StageData>();
        AddObject(1);
        stage->ImageDataMap[1].AllImageDataMap[1] = Img("door_open");
        // The extra entry makes object 1 one of the kinds whose picture is handled elsewhere. The
        // image controller is still mounted but takes neither the sprite nor the state, so it
        // stays at 0.
        c.add(*stage);
        Build();
        GameExension::Turn2AppointState(Obj(1), 1);
        EXPECT_EQ(SpriteName(1), "") << c.name;
        EXPECT_EQ(Obj(1)->GetComponent<ImageController>()->CurrentState(), 0) << c.name;
        group->Reset();
    }
}

TEST_F(ControllerTurnTest, CtrlOperateTakesOnlyStatesWithAnEntry) {
    AddObject(1);
    stage->CtrlOperateDataMap[1].AllCtrlOperateDataMap[1].IsOn = false;
    Build();
    auto* ctrl = Obj(1)->GetComponent<CtrlOperateController>();
    // Without an entry the controller is on by default, so the false after the turn to 1 can only
    // come from the entry.
    EXPECT_TRUE(ctrl->IsOn()) << "no entry for state 0";
    GameExension::Turn2AppointState(Obj(1), 1);
    EXPECT_FALSE(ctrl->IsOn());
    GameExension::Turn2AppointState(Obj(1), 2);
    EXPECT_FALSE(ctrl->IsOn()) << "state 2 has no entry: the previous one holds";
    // The controller keeps the last state that had an entry, although the object itself was turned
    // to 2.
    EXPECT_EQ(ctrl->CurrentState(), 1);
}

TEST_F(ControllerTurnTest, JumpSceneAsksForTheJumpOnlyWithAnEntry) {
    AddObject(1);
    JumpSceneData& jump = stage->JumpSceneDataMap[1].AllJumpSceneMap[1];
    jump.Scene = "Room";
    jump.switchType = SwitchType::Right2Left;
    Build();
    std::vector<std::string> asked;
    tokens.push_back(Vantrel::EventSystem::S().Register(
        Vantrel::GEID::JumpScene, [&asked](int, const Vantrel::EventParams& p) {
            // The event must carry a JumpSceneData by value as its first parameter, since any_cast
            // throws on another type. A missing scene name would be recorded as an empty string.
            asked.push_back(std::any_cast<JumpSceneData>(p.at(0)).Scene.value_or(""));
        }));

    GameExension::Turn2AppointState(Obj(1), 2);
    EXPECT_TRUE(asked.empty());
    // Unlike CtrlOperateController, this one takes the state even when it has no entry; it just
    // sends no event.
    EXPECT_EQ(Obj(1)->GetComponent<JumpSceneController>()->CurrentState(), 2);
    GameExension::Turn2AppointState(Obj(1), 1);
    EXPECT_EQ(asked, std::vector<std::string>{"Room"});
}

} // namespace
