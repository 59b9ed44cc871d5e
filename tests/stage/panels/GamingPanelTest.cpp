/*
 * Drives a GamingPanel over scenes held in memory and checks which scene is shown, where each one
 * stands and what is written back. Turning an object to a state with a jump entry makes the panel
 * swap its current and last scene, store the new name in the scene source and slide both. Values
 * read right after the turn are starting values; those read after Settle are final. The scene data
 * belongs to the fixture and outlives the panel, so states left by one opening are replayed by the
 * next. The static scene source must be set before the panel opens and cleared before the fixture
 * goes.
 */
#include "stage/runtime/StageSceneFixture.h"

#include "stage/answer/AnswerGroup.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/runtime/GameExension.h"
#include "support/ConsoleCapture.h"

#include <string>

namespace {

// Stands in for the stage's scene source. Tests read current to see what a jump stored, and set it
// before opening to choose the first scene.
class FakeScenes : public IGamingScenes {
public:
    SceneMap& stageDataMap() override { return map; }
    std::string curScene() const override { return current; }
    void SetCurScene(const std::string& scene) override { current = scene; }
    std::string curStageType() const override { return "Story"; }
    SceneMap map;
    std::string current;
};

// A scene of one object (1) showing `image`.
std::shared_ptr<StageData> OneObjectScene(const char* image) {
    auto scene = std::make_shared<StageData>();
    scene->BaseDataMap[1].ID = 1;
    // Entry 0 is the image a fresh object shows, as an object with no saved progress starts in
    // state 0.
    scene->ImageDataMap[1].AllImageDataMap[0].ImageName = image;
    return scene;
}

// A two-scene demo stage: "Enter" with a door (1) that jumps by state, "Room" with a lamp (1).
class GamingPanelTest : public StageSceneFixture {
protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        auto enter = OneObjectScene("door_closed");
        enter->CallbackData.TriggerID = 1;
        // Enter's completion link targets state 9 and Room's targets 8, so the resulting state
        // tells which scene received the event.
        enter->CallbackData.TargetIndex = 9;
        auto& jumps = enter->JumpSceneDataMap[1].AllJumpSceneMap;
        // The order matters: entry i becomes door state 10 + i, so 10 is None, 11 Right2Left, 12
        // Left2Right, 13 Up2Down and 14 Down2Up. JumpOnTest computes its state from the enum value
        // and relies on the same order.
        const SwitchType types[] = {SwitchType::None, SwitchType::Right2Left, SwitchType::Left2Right,
                                    SwitchType::Up2Down, SwitchType::Down2Up};
        for (int i = 0; i < 5; ++i) {
            jumps[10 + i].Scene = "Room";
            jumps[10 + i].switchType = types[i];
        }
        // No scene of this name exists in the base fixture, so state 20 is the jump to an unknown
        // scene. JumpOnTest adds the scene for itself.
        jumps[20].Scene = "Attic";
        auto room = OneObjectScene("door_open");
        room->CallbackData.TriggerID = 1;
        room->CallbackData.TargetIndex = 8;
        scenes.map["Enter"] = enter;
        scenes.map["Room"] = room;
        scenes.current = "Enter";
        IGamingScenes::S = &scenes;

        auto* go = Engine::GameObject::CreateUI("GamingPanel", root->transform());
        auto* prefab = Engine::GameObject::CreateUI("Scene", go->transform());
        prefab->AddComponent<SceneGroup>();
        // Scenes are made from this object, so they start at scale 0 and stay invisible until the
        // panel shows them.
        prefab->transform()->SetLocalScale({0, 0, 0});
        auto* bar = Engine::GameObject::CreateUI("AnswerGroup", go->transform());
        // With the bar at -600, its raised position is -600 + 521.3 = -78.7.
        bar->transform()->SetLocalPosition({0, -600, 0});
        auto* skip = Engine::GameObject::CreateUI("SkipSceneBtn", go->transform());
        panel = go->AddComponent<GamingPanel>();
        panel->scenePrefab = prefab;
        panel->answerGroup = bar->AddComponent<AnswerGroup>();
        panel->SkipSceneBtn = skip;
        // Initialisation comes last because it reads the references assigned above: it hides the
        // skip button and computes the bar's two positions.
        panel->OnPanelInit();
    }
    void TearDown() override {
        // The comparison with S() comes first on purpose: after a test destroys the panel, S() is
        // null and the stale pointer is never followed. An empty scene map means that the panel
        // was closed already or not opened.
        if (GamingPanel::S() == panel && !panel->sceneMap.empty()) panel->OnPanelClose();
        IGamingScenes::S = nullptr;
        StageSceneFixture::TearDown();
    }

    SceneGroup* Scene(const char* name) const { return panel->GetSceneGroup(name); }
    // The lamp of "Room" left in its state 10, which jumps to `scene` by `type`.
    void LeaveTheLampJumpingTo(const char* scene, SwitchType type) {
        StageData& room = *scenes.map.at("Room");
        JumpSceneData& jump = room.JumpSceneDataMap[1].AllJumpSceneMap[10];
        jump.Scene = scene;
        jump.switchType = type;
        // The state is stored twice, in the jump data and in the base data, and both are set to
        // look like real saved progress. This has to happen before Room is first shown, since only
        // the first showing replays it.
        room.JumpSceneDataMap.at(1).CurrentStateIndex = 10;
        room.BaseDataMap.at(1).CurrentStateIndex = 10;
    }
    // The door is looked up anew on each call, because closing the panel clears its scenes and
    // reopening builds others.
    Engine::GameObject* Door() const { return Scene("Enter")->GetChild(1); }
    // Sixty steps are enough for the slides, the opening zoom and the bar's move to finish.
    void Settle() { app.Step(60); }

    FakeScenes scenes;
    GamingPanel* panel = nullptr;
};

TEST_F(GamingPanelTest, OpeningBuildsEveryScenesAndShowsTheCurrentOne) {
    EXPECT_EQ(GamingPanel::S(), panel);
    EXPECT_FALSE(panel->SkipSceneBtn->activeSelf());
    // The raised position is known after OnPanelInit, before any scene is opened.
    EXPECT_EQ(panel->targetBottomPos.y, panel->initBottomPos.y + 521.3f);

    panel->OnPanelOpen({});
    ASSERT_NE(Scene("Enter"), nullptr);
    ASSERT_NE(Scene("Room"), nullptr);
    EXPECT_EQ(Scene("Enter")->gameObject()->name(), "Scene_Enter");
    EXPECT_EQ(Scene("Room")->gameObject()->name(), "Scene_Room");
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Enter"));
    EXPECT_EQ(Scene("Enter")->transform()->localScale().x, 1.3f);
    // Both scenes are built at once, but the one not current keeps scale 0 and neither runs nor
    // replays until a jump reaches it.
    EXPECT_EQ(Scene("Room")->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(Scene("Enter")->running);
    EXPECT_FALSE(Scene("Room")->running);
    EXPECT_FALSE(Scene("Room")->inited) << "a scene not yet shown is not replayed";
    EXPECT_EQ(Door()->GetComponent<Engine::Image>()->sprite()->name(), "door_closed");

    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    Settle();
    EXPECT_FLOAT_EQ(Scene("Enter")->transform()->localScale().x, 1.0f);
}

// The first scene comes from the stored name, not from the order of the map, and the other scene
// is left without a replay.
TEST_F(GamingPanelTest, ResumedStageOpensItsSavedScene) {
    scenes.current = "Room";
    panel->OnPanelOpen({});
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Room"));
    EXPECT_FALSE(Scene("Enter")->inited);
}

TEST_F(GamingPanelTest, JumpSlidesTheScenesBySwitchType) {
    struct Case {
        int state;
        Engine::Vec3 placed;
        Engine::Vec3 oldEnd;
    };
    // Each row gives where Room is placed and where Enter ends, and the second is the first
    // negated. For state 11, Room starts at x -750 and moves to 0 while Enter goes from 0 to 750.
    // Horizontal slides cover 750 and vertical ones 1334; None leaves both at the origin.
    const Case cases[] = {
        {10, {0, 0, 0}, {0, 0, 0}},        {11, {-750, 0, 0}, {750, 0, 0}},   {12, {750, 0, 0}, {-750, 0, 0}},
        {13, {0, 1334, 0}, {0, -1334, 0}}, {14, {0, -1334, 0}, {0, 1334, 0}},
    };
    for (const Case& c : cases) {
        panel->OnPanelOpen({});
        GameExension::Turn2AppointState(Door(), c.state);
        SceneGroup* room = Scene("Room");
        EXPECT_EQ(panel->curSceneGroup.get(), room) << c.state;
        EXPECT_EQ(panel->lastSceneGroup.get(), Scene("Enter")) << c.state;
        EXPECT_EQ(scenes.current, "Room");
        EXPECT_FALSE(Scene("Enter")->running);
        EXPECT_TRUE(room->running);
        // A scene reached by a jump during play appears at full size, without the enlarged 1.3 of
        // an opening.
        EXPECT_EQ(room->transform()->localScale().x, 1.0f);
        EXPECT_EQ(room->transform()->localPosition().x, c.placed.x) << c.state;
        EXPECT_EQ(room->transform()->localPosition().y, c.placed.y) << c.state;
        Settle();
        EXPECT_FLOAT_EQ(room->transform()->localPosition().x, 0.0f) << c.state;
        EXPECT_FLOAT_EQ(room->transform()->localPosition().y, 0.0f) << c.state;
        EXPECT_FLOAT_EQ(Scene("Enter")->transform()->localPosition().x, c.oldEnd.x) << c.state;
        EXPECT_FLOAT_EQ(Scene("Enter")->transform()->localPosition().y, c.oldEnd.y) << c.state;
        panel->OnPanelClose();
        scenes.current = "Enter";
        // Closing keeps the live states, so the door would still be in its jump state. Without
        // this reset the next opening would replay it and leave Enter before the case begins.
        scenes.map.at("Enter")->BaseDataMap.at(1).CurrentStateIndex = 0;
        scenes.map.at("Enter")->JumpSceneDataMap.at(1).CurrentStateIndex = 0;
    }
}

TEST_F(GamingPanelTest, ReplayOfASavedJumpStateJumpsOnAtOnce) {
    scenes.map.at("Enter")->BaseDataMap.at(1).CurrentStateIndex = 10;
    scenes.map.at("Enter")->JumpSceneDataMap.at(1).CurrentStateIndex = 10;
    panel->OnPanelOpen({});
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Room"));
    EXPECT_EQ(scenes.current, "Room");
    // The enlarged opening scale goes to the scene that ends up shown, even though the stage was
    // opened on Enter.
    EXPECT_EQ(Scene("Room")->transform()->localScale().x, 1.3f);
    EXPECT_FALSE(Scene("Enter")->running);
}

// The lamp of "Room" left in a state that jumps back to "Enter".
class JumpBackTest : public GamingPanelTest {
protected:
    void SetUp() override {
        GamingPanelTest::SetUp();
        // The base set-up creates Room's data, so it has to run before the lamp is changed.
        LeaveTheLampJumpingTo("Enter", SwitchType::Left2Right);
    }
    // Enter is shown and takes input, drawn above Room, which has slid out to the left.
    void ExpectEnterShown() {
        EXPECT_EQ(panel->curSceneGroup.get(), Scene("Enter"));
        EXPECT_EQ(panel->lastSceneGroup.get(), Scene("Room"));
        EXPECT_EQ(scenes.current, "Enter");
        EXPECT_TRUE(Scene("Enter")->running);
        EXPECT_FALSE(Scene("Room")->running);
        // Later siblings are drawn above earlier ones, so Enter needs the higher index to cover
        // Room while both are on screen.
        EXPECT_GT(Scene("Enter")->transform()->GetSiblingIndex(),
                  Scene("Room")->transform()->GetSiblingIndex());
        Settle();
        EXPECT_FLOAT_EQ(Scene("Enter")->transform()->localPosition().x, 0.0f);
        // The last jump made is the lamp's Left2Right, which sends the scene it leaves to -750.
        EXPECT_FLOAT_EQ(Scene("Room")->transform()->localPosition().x, -750.0f);
    }
};

// Both scenes are saved in a jump state. Enter's replay of state 11 opens Room, whose replay of
// state 10 jumps back while Enter's replay is still running. The second entry must show Enter
// without replaying it, or the two would call each other without end.
TEST_F(JumpBackTest, SavedJumpStatesOfTwoScenesIntoEachOtherReplayEachSceneOnce) {
    scenes.map.at("Enter")->BaseDataMap.at(1).CurrentStateIndex = 11;
    scenes.map.at("Enter")->JumpSceneDataMap.at(1).CurrentStateIndex = 11;
    // Capture starts before opening, because the message is written during the PanelOpen call.
    TestSupport::ConsoleCapture console;
    panel->OnPanelOpen({});
    EXPECT_TRUE(console.Contains(
        "SceneGroup Scene_Enter: a jump came back while its opening replay runs; not replayed again"));
    EXPECT_TRUE(Scene("Room")->inited);
    EXPECT_EQ(Scene("Enter")->transform()->localScale().x, 1.3f);
    ExpectEnterShown();
}

TEST_F(JumpBackTest, JumpIntoASceneWhoseReplayJumpsOnShowsTheLatestScene) {
    panel->OnPanelOpen({});
    GameExension::Turn2AppointState(Door(), 11);
    // The door keeps state 11 although Enter is shown again. Enter was opened earlier, so coming
    // back does not replay the door and no second round of jumps begins.
    EXPECT_EQ(Door()->GetComponent<BaseController>()->CurrentState(), 11);
    ExpectEnterShown();
}

// A third scene, "Attic": the lamp of "Room" is left in a state that jumps on to it, by the case's slide.
class JumpOnTest : public GamingPanelTest, public ::testing::WithParamInterface<SwitchType> {
protected:
    void SetUp() override {
        GamingPanelTest::SetUp();
        // Attic has to be in the map before the panel opens, since the scene groups are built at
        // that moment.
        scenes.map["Attic"] = OneObjectScene("door_open");
        LeaveTheLampJumpingTo("Attic", SwitchType::Down2Up);
    }
};

// The scene left first is placed off screen on the side its own slide would have sent it, not left under
// the one shown; the scene passed through slides out as usual.
TEST_P(JumpOnTest, TheSceneLeftFirstGoesOffScreen) {
    const SwitchType type = GetParam();
    // The side follows the first jump, Enter to Room. Left2Right gives -750 on x, and the vertical
    // types give -1334 or 1334 on y. None, which does not slide, shares the 750 of Right2Left, as
    // Enter must still leave the screen.
    const Engine::Vec3 expected = type == SwitchType::Left2Right ? Engine::Vec3{-750, 0, 0}
                                  : type == SwitchType::Up2Down  ? Engine::Vec3{0, -1334, 0}
                                  : type == SwitchType::Down2Up  ? Engine::Vec3{0, 1334, 0}
                                                                 : Engine::Vec3{750, 0, 0};
    panel->OnPanelOpen({});
    // One turn makes both jumps: the door opens Room, whose replayed lamp state opens Attic, so
    // Attic is already current before a frame is stepped.
    GameExension::Turn2AppointState(Door(), 10 + static_cast<int>(type));
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Attic"));
    EXPECT_EQ(scenes.current, "Attic");
    // Checking each frame shows that Enter is placed at once and that no slide left from the first
    // jump moves it later.
    for (int frame = 0; frame < 60; ++frame) {
        const Engine::Vec3 at = Scene("Enter")->transform()->localPosition();
        ASSERT_FLOAT_EQ(at.x, expected.x) << "frame " << frame;
        ASSERT_FLOAT_EQ(at.y, expected.y) << "frame " << frame;
        app.Step(1);
    }
    EXPECT_FLOAT_EQ(Scene("Attic")->transform()->localPosition().y, 0.0f);
    // Room is left by the lamp's Down2Up jump whatever the case's type, so it ends at 1334 in all
    // five runs.
    EXPECT_FLOAT_EQ(Scene("Room")->transform()->localPosition().y, 1334.0f);
}

INSTANTIATE_TEST_SUITE_P(Slides, JumpOnTest,
                         ::testing::Values(SwitchType::None, SwitchType::Right2Left, SwitchType::Left2Right,
                                           SwitchType::Up2Down, SwitchType::Down2Up));

TEST_F(GamingPanelTest, JumpToUnknownSceneKeepsTheCurrentScene) {
    panel->OnPanelOpen({});
    TestSupport::ConsoleCapture console;
    // State 20 names a scene that is not in the map, so the current scene, its input and the
    // stored name must all stay as they were.
    GameExension::Turn2AppointState(Door(), 20);
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Enter"));
    EXPECT_TRUE(Scene("Enter")->running);
    EXPECT_EQ(scenes.current, "Enter");
    EXPECT_TRUE(console.Contains("jump to the unknown scene \"Attic\" ignored"));
    // A jump event without its data argument must be ignored too, not read past the end of the
    // parameters.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::JumpScene, Vantrel::EventParams{});
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Enter"));
}

TEST_F(GamingPanelTest, MissingCurrentSceneIsLoggedAndNothingIsShown) {
    scenes.current = "Cellar";
    TestSupport::ConsoleCapture console;
    panel->OnPanelOpen({});
    EXPECT_EQ(panel->curSceneGroup.get(), nullptr);
    EXPECT_TRUE(console.Contains("the stage has no scene \"Cellar\""));
    // With no current scene these two events have nothing to act on. There is no value to compare;
    // the test passes if the handlers cope with a null scene.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::CurStageAllCollect);
}

TEST_F(GamingPanelTest, BarMovesOnHideBottomUIAndTheLatestRequestWins) {
    panel->OnPanelOpen({});
    auto* bar = panel->answerGroup->transform();
    // The argument says whether to hide: false raises the bar to -78.7, true returns it to -600.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HideBottomUI, Vantrel::EventParams{false});
    Settle();
    EXPECT_FLOAT_EQ(bar->localPosition().y, -600 + 521.3f);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HideBottomUI, Vantrel::EventParams{false});
    // Three steps leave the earlier request in progress when the opposite one arrives. The bar
    // must end at -600, so the older move may not go on and finish afterwards.
    app.Step(3);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HideBottomUI, Vantrel::EventParams{true});
    Settle();
    EXPECT_FLOAT_EQ(bar->localPosition().y, -600.0f);
}

TEST_F(GamingPanelTest, CompletionFiresInTheCurrentScene) {
    panel->OnPanelOpen({});
    GameExension::Turn2AppointState(Door(), 10);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::CurStageAllCollect);
    // Room's link gives 8. The door staying at 10 shows that Enter, left by the jump, did not get
    // the event; it would have gone to 9.
    EXPECT_EQ(Scene("Room")->GetChild(1)->GetComponent<BaseController>()->CurrentState(), 8);
    EXPECT_EQ(Door()->GetComponent<BaseController>()->CurrentState(), 10);
}

TEST_F(GamingPanelTest, LinkIntoAnotherSceneAndCloseClearsTheScenes) {
    panel->OnPanelOpen({});
    // Room has not been shown yet, but the link still reaches its object and stores state 4. The
    // -1 sets no required state, and the following call, for a scene that does not exist, must do
    // nothing.
    panel->OnTriggerOtherObject("Room", 1, 4, -1);
    panel->OnTriggerOtherObject("Attic", 1, 4, -1);
    EXPECT_EQ(scenes.map.at("Room")->BaseDataMap.at(1).CurrentStateIndex, 4);

    // The jump fills lastSceneGroup, so the null checks after closing cover a pointer that was
    // really set.
    GameExension::Turn2AppointState(Door(), 10);
    panel->OnPanelClose();
    EXPECT_TRUE(panel->sceneMap.empty());
    EXPECT_EQ(panel->curSceneGroup.get(), nullptr);
    EXPECT_EQ(panel->lastSceneGroup.get(), nullptr);
    // The closed panel must not react to a jump, as it no longer has scenes to switch between.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::JumpScene, Vantrel::EventParams{JumpSceneData{}});
    EXPECT_EQ(scenes.map.at("Room")->BaseDataMap.at(1).CurrentStateIndex, 4)
        << "live states outlive the panel";

    panel->OnPanelOpen({});
    EXPECT_EQ(panel->curSceneGroup.get(), Scene("Room")) << "the jump changed the current scene";
}

TEST_F(GamingPanelTest, DestroyedOpenPanelLeavesNoListener) {
    panel->OnPanelOpen({});
    Engine::Destroy(panel->gameObject());
    // The step lets the destruction take effect. From here the panel pointer must not be used, so
    // the test asks S() instead.
    app.Step();
    EXPECT_EQ(GamingPanel::S(), nullptr);
    JumpSceneData jump;
    jump.Scene = "Room";
    // A listener left behind would be called on a destroyed panel. Reaching the end of these sends
    // is the check, so no expectations follow them.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::JumpScene, Vantrel::EventParams{jump});
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HideBottomUI, Vantrel::EventParams{true});
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
}

} // namespace
