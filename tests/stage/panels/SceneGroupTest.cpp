/*
 * Checks one SceneGroup on small scenes described in memory. AddObject and the stage's data maps
 * are filled first, Build turns them into live objects, and OpenScene replays their states on the
 * first opening. Turns and links then change the states, which the tests read back through Live
 * and SpriteName. Tests that run a table of cases start each one with new stage data and end it
 * with Reset, so no state or controller carries over.
 */
#include "stage/runtime/StageSceneFixture.h"

#include "engine/RectTransform.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/ImageController.h"
#include "support/ConsoleCapture.h"

#include <string>

namespace {

class SceneGroupTest : public StageSceneFixture {
protected:
    void ImageStates(int id, std::initializer_list<std::pair<int, const char*>> entries) {
        // Indexing creates missing entries, so objects and states can be named in whatever order
        // suits the test, as long as it is done before the scene uses them.
        for (const auto& [state, sprite] : entries)
            stage->ImageDataMap[id].AllImageDataMap[state].ImageName = sprite;
    }
};

TEST_F(SceneGroupTest, BuildPutsParentsBeforeChildrenAndShowsNothingUntilOpened) {
    AddObject(1);
    AddObject(2, 1);
    AddObject(3);
    ImageStates(2, {{0, "door_closed"}});
    Build();

    EXPECT_EQ(Obj(1)->transform()->parent(), group->transform());
    EXPECT_EQ(Obj(2)->transform()->parent(), Obj(1)->transform());
    // Object 3 is the third one added but has index 1, because object 2 sits under object 1 and
    // does not count among the root's children.
    EXPECT_EQ(Obj(3)->transform()->GetSiblingIndex(), 1) << "later siblings are drawn above";
    EXPECT_TRUE(Obj(2)->activeSelf());
    EXPECT_EQ(SpriteName(2), "") << "no state is turned during the build";
    EXPECT_FALSE(group->running);
    EXPECT_FALSE(group->inited);

    group->OpenScene();
    EXPECT_EQ(SpriteName(2), "door_closed");
    EXPECT_TRUE(group->running);
    EXPECT_TRUE(group->inited);
}

TEST_F(SceneGroupTest, ChildListedBeforeItsParentGoesToTheSceneRootWithALogLine) {
    // Object 5 names 9 as its parent but is built first, when 9 does not exist yet. It must still
    // be created, under the scene root, instead of being dropped.
    AddObject(5, 9);
    AddObject(9);
    TestSupport::ConsoleCapture console;
    Build();
    EXPECT_EQ(Obj(5)->transform()->parent(), group->transform());
    EXPECT_TRUE(console.Contains("object 5 comes before its parent 9"));
}

TEST_F(SceneGroupTest, SecondOpeningDoesNotReplay) {
    AddObject(1);
    ImageStates(1, {{0, "door_closed"}, {1, "door_open"}});
    Build();
    group->OpenScene();
    GameExension::Turn2AppointState(Obj(1), 1);
    // This puts the group in the condition of a scene that was left, and the cleared sprite acts
    // as a marker: a replay would bring "door_open" back.
    group->running = false;
    Obj(1)->GetComponent<Engine::Image>()->SetSprite(nullptr);
    group->OpenScene();
    EXPECT_EQ(SpriteName(1), "") << "a scene opened again keeps its live objects";
    EXPECT_EQ(Live(1), 1);
}

TEST_F(SceneGroupTest, ResumedSceneReplaysTheSavedStates) {
    AddObject(1).CurrentStateIndex = 1;
    ImageStates(1, {{0, "door_closed"}, {1, "door_open"}});
    // Saved progress sits in the base data and in the image data, so both are set to 1; the first
    // opening must then show entry 1, not entry 0.
    stage->ImageDataMap[1].CurrentStateIndex = 1;
    Build();
    group->OpenScene();
    EXPECT_EQ(SpriteName(1), "door_open");
}

TEST_F(SceneGroupTest, TriggerOtherObjectHonoursFitState) {
    struct Case {
        int triggerID;
        int fitState;
        int expected;
    };
    // Object 1 is in state 0. A fit state of -1 sets no condition and 0 matches, so both turn it
    // to 4. A fit state of 2 does not match, and the ids 8 and -1 name no object, so the state
    // stays 0.
    const Case cases[] = {{1, -1, 4}, {1, 0, 4}, {1, 2, 0}, {8, -1, 0}, {-1, -1, 0}};
    for (const Case& c : cases) {
        stage = std::make_shared<StageData>();
        AddObject(1);
        Build();
        group->OnTriggerOtherObject(c.triggerID, 4, c.fitState);
        EXPECT_EQ(Live(1), c.expected) << c.triggerID << " fit " << c.fitState;
        group->Reset();
    }
}

TEST_F(SceneGroupTest, JudgeJumpTurnsByTheTestedObject) {
    struct Case {
        const char* name;
        int checkID;
        int fitState;
        int notSuit;
        int expected;
    };
    // Object 2 is in state 2; object 1 is turned (SuitIndex 7).
    const Case cases[] = {
        {"state fits", 2, 2, 5, 7},
        {"state differs", 2, 3, 5, 5},
        {"state differs, no else", 2, 3, -1, 0},
        {"missing object with a required state", 9, 2, 5, 0},
        {"existence only, present", 2, -1, 5, 7},
        {"existence only, missing", 9, -1, 5, 5},
    };
    for (const Case& c : cases) {
        stage = std::make_shared<StageData>();
        AddObject(1);
        AddObject(2);
        Build();
        GameExension::Turn2AppointState(Obj(2), 2);
        JudgeJumpData data;
        data.CheckID = c.checkID;
        data.FitState = c.fitState;
        data.SuitIndex = 7;
        data.NotSuitIndex = c.notSuit;
        // The first argument is the object to turn, while data.CheckID is the one tested; only
        // object 1 may change.
        group->OnJudgeJump(1, data);
        EXPECT_EQ(Live(1), c.expected) << c.name;
        group->Reset();
    }
}

TEST_F(SceneGroupTest, CounterTargetsSeeChangesMadeByEarlierLinks) {
    AddObject(1);
    AddObject(2);
    AddObject(3);
    CounterData& counter = stage->CounterDataMap[10];
    counter.CounterID = 10;
    counter.InitValue = 3;
    TriggerOtherData toObj1;
    toObj1.TriggerID = 1;
    toObj1.TargetIndex = 1;
    TriggerOtherData toObj2 = toObj1;
    toObj2.TriggerID = 2;
    TriggerOtherData toObj3 = toObj1;
    toObj3.TriggerID = 3;
    // Each entry pairs a counter value with its targets. Two entries share the value 3, so both
    // fire when the counter stands at 3, and the entry for 4 waits.
    counter.CounterTriggerDataList = {{3, {toObj1}}, {3, {toObj2}}, {4, {toObj3}}};
    Build();
    CounterController& cc = group->counterMgr->CounterControllerMap.at(10);
    ASSERT_EQ(cc.CurValue(), 3);

    cc.CheckState();
    EXPECT_EQ(Live(1), 1);
    EXPECT_EQ(Live(2), 1);
    EXPECT_EQ(Live(3), 0);

    // A link of the first target that raises the counter stops the second and lets the third fire.
    GameExension::Turn2AppointState(Obj(1), 0);
    GameExension::Turn2AppointState(Obj(2), 0);
    // Turning an object reaches all its IController components, so this one changes the counter
    // from inside the first target's turn.
    struct Raise : IController {
        CounterController* counter = nullptr;
        void Turn2AppointState(int) override { counter->SetCurValue(4); }
    };
    // It is added after the objects are put back to 0, since that turn would otherwise already
    // raise the counter. CheckState compares each entry with the current value: the first fires at
    // 3 and raises it to 4, the second no longer matches and the third does.
    Obj(1)->AddComponent<Raise>()->counter = &cc;
    cc.CheckState();
    EXPECT_EQ(Live(1), 1);
    EXPECT_EQ(Live(2), 0);
    EXPECT_EQ(Live(3), 1);
    EXPECT_EQ(stage->CounterDataMap.at(10).InitValue, 4) << "the live value lives in the scene data";
}

TEST_F(SceneGroupTest, CompletionLinkFiresInThisScene) {
    AddObject(1);
    stage->CallbackData.TriggerID = 1;
    stage->CallbackData.TargetIndex = 6;
    // The object is in state 0, which does not fit 3, so an ordinary link with this condition
    // would leave it alone.
    stage->CallbackData.FitState = 3;
    Build();
    group->OnCurStageAllCollect();
    EXPECT_EQ(Live(1), 6) << "the completion link ignores its fit state";
}

TEST_F(SceneGroupTest, SetBorderKeepsThePanInsideThePicture) {
    struct Case {
        Engine::Vec2 border;
        Engine::Vec3 from;
        Engine::Vec3 expected;
    };
    // The border is the furthest the layer may move either way, so with 100 an x of 140 becomes
    // 100 and -140 becomes -100. The last row fixes the result for a picture smaller than the
    // view: x goes to 20, the border negated, and y to 0. The z value is left as it was.
    const Case cases[] = {
        {{0, 0}, {40, 30, 1}, {0, 0, 1}},        {{100, 50}, {40, 30, 0}, {40, 30, 0}},
        {{100, 50}, {140, 80, 0}, {100, 50, 0}}, {{100, 50}, {-140, -80, 0}, {-100, -50, 0}},
        {{-20, -5}, {10, 10, 0}, {20, 0, 0}},
    };
    AddObject(1);
    Build();
    group->dragTrans = Obj(1)->transform();
    for (const Case& c : cases) {
        group->bgBorderVec = c.border;
        group->dragTrans->SetLocalPosition(c.from);
        group->SetBorder();
        const Engine::Vec3 p = group->dragTrans->localPosition();
        EXPECT_EQ(p.x, c.expected.x) << c.from.x;
        EXPECT_EQ(p.y, c.expected.y) << c.from.y;
        EXPECT_EQ(p.z, c.expected.z);
    }
}

TEST_F(SceneGroupTest, ResetReturnsObjectsWithoutControllersEvenWhenHidden) {
    AddObject(1);
    AddObject(2, 1);
    // Indexing is enough to add a default show entry, which gives object 2 the data needed for
    // state -1 to hide it.
    stage->ShowDataMap[2];
    ImageStates(2, {{0, "door_closed"}});
    Build();
    group->OpenScene();
    Engine::GameObject* child = Obj(2);
    GameExension::Turn2AppointState(child, -1);
    ASSERT_FALSE(child->activeSelf());

    // The child pointer stays usable after Reset because objects go back to the pool and are not
    // destroyed. A hidden object must be stripped of its controllers as well.
    group->Reset();
    EXPECT_TRUE(child->GetComponents<IController>().empty());
    EXPECT_TRUE(group->gamingObjectMap.empty());
    EXPECT_FALSE(group->inited);
    EXPECT_FALSE(group->counterMgr.has_value());

    stage = std::make_shared<StageData>();
    AddObject(4);
    Build();
    // A controller kept from the earlier scene would make this count larger than one.
    EXPECT_EQ(Obj(4)->GetComponents<IController>().size(), 1u) << "a reused object starts clean";
}

TEST_F(SceneGroupTest, PasswordChildShowSkipsUnknownIds) {
    AddObject(1);
    AddObject(2);
    Build();
    // The unknown id stands between two known ones, so object 1 is hidden only if the loop skips
    // 99 and carries on.
    group->OnPasswordChildShow({2, 99, 1}, false);
    EXPECT_FALSE(Obj(1)->activeSelf());
    EXPECT_FALSE(Obj(2)->activeSelf());
}

// Supplies nothing but the stage type, which decides whether a scene measures its pan layer.
class StageKind : public IGamingScenes {
public:
    SceneMap& stageDataMap() override { return map; }
    std::string curScene() const override { return {}; }
    void SetCurScene(const std::string&) override {}
    std::string curStageType() const override { return type; }
    SceneMap map;
    std::string type;
};

TEST_F(SceneGroupTest, HiddenObjectStageMeasuresItsPanLayerOnFirstOpening) {
    struct Case {
        const char* type;
        Engine::Vec2 size;
        bool measured;
        Engine::Vec2 border;
    };
    // The view is 750 wide and 750 * 1.7786666, about 1334, high, and the border is half of what
    // exceeds it. A width of 1150 gives (1150 - 750) / 2 = 200, and a height of 2000 gives 333. A
    // height of 1000 gives -167, kept as a negative border. The "Story" row is not measured, so it
    // stays at 0.
    const Case cases[] = {
        {"FindHide", {750, 2000}, true, {0, (2000 - 750 * 1.7786666f) * 0.5f}},
        {"FindHide", {1150, 1000}, true, {200, (1000 - 750 * 1.7786666f) * 0.5f}},
        {"Story", {1150, 2000}, false, {0, 0}},
    };
    StageKind kind;
    IGamingScenes::S = &kind;
    for (const Case& c : cases) {
        kind.type = c.type;
        stage = std::make_shared<StageData>();
        AddObject(1);
        AddObject(2);
        Build();
        // The size is set between Build and OpenScene because the measuring is done at the first
        // opening; a later change would not be seen.
        Obj(1)->rectTransform()->SetSizeDelta(c.size);
        group->OpenScene();
        EXPECT_EQ(group->dragTrans != nullptr, c.measured) << c.type;
        EXPECT_FLOAT_EQ(group->bgBorderVec.x, c.border.x) << c.type;
        EXPECT_FLOAT_EQ(group->bgBorderVec.y, c.border.y) << c.type;
        if (c.measured) {
            EXPECT_EQ(group->dragTrans, Obj(1)->transform());
            // The layer is pushed beyond both limits so that SetBorder has to bring it back: to
            // 200 or 0 on x, and on y to 333, or to 0 where the border is negative.
            group->dragTrans->SetLocalPosition({300, 900, 0});
            group->SetBorder();
            EXPECT_FLOAT_EQ(group->dragTrans->localPosition().x, c.border.x);
            EXPECT_FLOAT_EQ(group->dragTrans->localPosition().y, c.border.y > 0 ? c.border.y : 0);
        }
        group->Reset();
    }
    // The static pointer refers to a local of this test and must be cleared before that goes out
    // of scope.
    IGamingScenes::S = nullptr;
}

} // namespace
