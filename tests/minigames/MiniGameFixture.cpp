/*
 * Builds a headless game around each mini game test, takes it down again, and lets the test start
 * a stage, find its objects and play it by touch. SetUp brings up the app, types, scene and UI
 * root and publishes small tables, from which Start looks up its stage. The object lookups go
 * through Map, which finds the level under the HUD in use, and they give null when something on
 * the way is absent. Taps and strokes inject pointer events and step frames between them, so the
 * game sees each change.
 */
#include "minigames/MiniGameFixture.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "minigames/MiniGameTypes.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/LineObject.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/file/FileMgr.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIMgr.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/input/SystemMgr.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/GameMgr.h"

#include <filesystem>

namespace MiniGameTest {

namespace {

std::filesystem::path PackageDir() {
    return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
}

using Pair = std::pair<std::string, std::string>;

} // namespace

// Each call to PublishRows takes a list and a function that fills one row from one entry. A test
// that needs another stage or another time bonus calls this again with its own values.
void PublishTables(const std::vector<Mission>& missions, const std::string& addTime) {
    using StageDataTest::PublishRows;
    PublishRows<SubMissionTable>(missions, [](TDSubMission& row, const Mission& m) {
        row.Chapter = m.chapter;
        row.StageID = m.stage;
        row.StageType = m.type;
        row.LimitTime = m.limitTime;
        row.FreeSum = m.freeSum;
        row.SubProp = m.prop;
        row.BGM = m.bgm;
    });
    // Values are text, as is addTime. The heart limits and the initial hearts are all 5, matching
    // the BaseHp that SetUp gives the player.
    const std::vector<Pair> constants{
        {"OutLineRevertMaxHP", "5"}, {"CommonMaxHP", "5"},  {"ConsumeHP", "1"},
        {"SkipSceneConsumeHP", "1"}, {"TipConsumeHP", "1"}, {"InitHP", "5"},
        {"ADGainHP", "1"},           {"Version", "1"},      {"AddTime", addTime}};
    PublishRows<ConstTable>(constants, [](TDConst& row, const Pair& p) {
        row.Key = p.first;
        row.Value = p.second;
    });
    const std::vector<Pair> texts{{"UI_GO_LoseTip", "Try again!"},
                                  {"UI_SubGame_Win", "You made it!"},
                                  {"UI_SubGame_Lose", "Not this time"},
                                  {"UI_SubGame_AddTime", "+{0} s"}};
    PublishRows<LanguageTable>(texts, [](TDLanguage& row, const Pair& p) {
        row.Key = p.first;
        row.Value = p.second;
    });
}

// The values are positional: chapter, stage, type, time limit, free sum, prop and music.
Mission WallRunMission(int chapter, int stage) {
    return {chapter, stage, "WallRun", "0", -1, "Clock", "Run"};
}

void MiniGameFixture::SetUp() {
    // Skipping returns from SetUp before the app exists, and TearDown recognises that by the null
    // m_App.
    if (!std::filesystem::exists(PackageDir() / "Quorvane.pkg"))
        GTEST_SKIP() << "the content package is not built";
    console.emplace();
    Engine::AppOptions options;
    options.packageDir = PackageDir().string();
    options.dataPath = PackageDir().string();
    // The size is copied into the options here, so changing the frame member after SetUp does not
    // resize the app.
    options.frameWidth = frame.first;
    options.frameHeight = frame.second;
    m_App = std::make_unique<TestSupport::HeadlessApp>(options);
    // The managers are singletons and outlive a single test's app, so the file manager is cleared
    // once the new app is up and before anything is loaded.
    Vantrel::FileMgr::S().Dispose();
    Vantrel::TypeList list("MiniGameTests");
    Vantrel::RegisterCoreTypes(list);
    Vantrel::RegisterResourcesTypes(list);
    Vantrel::RegisterUITypes(list);
    RegisterStagePanelTypes(list);
    RegisterMiniGameTypes(list);
    // The types are registered before the scene and the UI root, which is built from a layout.
    Vantrel::AssemblySystem::S().Add(list);
    m_Scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                     Vantrel::SceneType::Process, "Process", nullptr);
    m_Scene->AddComponent<Vantrel::ResComponent>();
    m_Scene->AddComponent<Vantrel::UIDataComponent>();
    // A failure here leaves SetUp at once, but TearDown still runs because m_App is already set.
    ASSERT_NE(Vantrel::UIRoot::CreateFromLayout(), nullptr);
    ConnectMiniGames();
    PublishTables({Mission{}, WallRunMission()});
    player = std::make_shared<PlayerData>();
    m_Recorder = std::make_shared<Vantrel::DataDirtyRecorder>();
    player->SetRecorder(m_Recorder);
    player->BaseHp = 5;
    // A plain pointer to the object the fixture owns. TearDown clears it, or it would dangle once
    // the fixture is gone.
    PlayerData::S = player.get();
}

// Takes things down from the game inwards: the stage and managers first, then the scene, and the
// app only when nothing is left that uses it. The console was made before the app and goes after
// it.
void MiniGameFixture::TearDown() {
    if (!m_App) return;
    Engine::Time::setTimeScale(1.0f);
    GameMgr::S().Reset();
    GameMgr::S().Dispose();
    SystemMgr::S().Dispose();
    Vantrel::UIMgr::S().Dispose();
    Vantrel::AudioMgr::S().Dispose();
    PlayerData::S = nullptr;
    // One more frame runs while the scene and the app still exist, so work put off until the next
    // frame can finish before they go.
    m_App->Step();
    m_Scene->Dispose();
    m_Scene.reset();
    Vantrel::FileMgr::S().Dispose();
    m_App.reset();
    console.reset();
}

// The row comes from the published tables, so the chapter and stage must be among the missions
// given to PublishTables.
void MiniGameFixture::Start(int chapter, int stage) {
    StageDataMgr::S().LoadSubmissionStage(SubMissionTable::S()->GetTDSubMission(chapter, stage));
}

// The pause follows without a frame in between, so the test finds the stage before any play time
// has passed.
void MiniGameFixture::StartHeld(int chapter, int stage) {
    Start(chapter, stage);
    SystemMgr::S().SetPause(true);
}

void MiniGameFixture::StepSeconds(double seconds) {
    // Adding a half before the cast rounds to the nearest frame. If a frame lasted 1/60 s, 0.1 s
    // could come out as 5.999 and would be cut to 5 without it.
    m_App->Step(static_cast<int>(seconds / TestSupport::HeadlessApp::kFrame + 0.5));
}

// The cast of a null pointer is null, so this also covers a panel that is not loaded.
DrawLinePanel* MiniGameFixture::Hud() const {
    return dynamic_cast<DrawLinePanel*>(Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::DrawLinePanel));
}

WallRunPanel* MiniGameFixture::RunHud() const {
    return dynamic_cast<WallRunPanel*>(Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::WallRunPanel));
}

bool MiniGameFixture::Shown(int uiID) const {
    const auto* panel = Vantrel::UIMgr::S().GetPanelLoaded(static_cast<Vantrel::UIID>(uiID));
    // A closed panel can stay loaded, so being loaded is not enough to count as shown.
    return panel && panel->gameObject()->activeSelf();
}

Engine::GameObject* MiniGameFixture::Map() const {
    const Vantrel::AbstractPanel* hud = Hud();
    // The line HUD may still be loaded but hidden from an earlier stage, so it counts only while
    // active. The run HUD is taken whenever it is loaded.
    if (!hud || !hud->gameObject()->activeSelf()) hud = RunHud();
    Engine::Transform* map = hud ? hud->transform()->Find("Map") : nullptr;
    return map ? map->gameObject() : nullptr;
}

// The path is relative to the map, and a missing map or child gives null rather than a crash.
Engine::GameObject* MiniGameFixture::MapChild(const char* path) const {
    Engine::GameObject* map = Map();
    Engine::Transform* child = map ? map->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

JumpObject* MiniGameFixture::Cat() const {
    Engine::GameObject* cat = MapChild("Cat");
    return cat ? cat->GetComponent<JumpObject>() : nullptr;
}

WallRunObject* MiniGameFixture::Runner() const {
    Engine::GameObject* runner = MapChild("Runner");
    return runner ? runner->GetComponent<WallRunObject>() : nullptr;
}

LineObject* MiniGameFixture::Line() const {
    Engine::GameObject* line = MapChild("Line");
    return line ? line->GetComponent<LineObject>() : nullptr;
}

// Goes from the map's own units to world units and then to screen pixels. It needs a map and does
// not check for one.
Engine::Vec2 MiniGameFixture::MapToScreen(Engine::Vec2 at) const {
    return Engine::Canvas::WorldToScreen(Map()->transform()->TransformPoint({at.x, at.y, 0.0f}));
}

// The pointer is moved first so that the press begins at the point. A frame after the press and
// one after the release keep the two from falling into the same frame.
void MiniGameFixture::Tap(Engine::Vec2 screen) {
    Engine::InputInjector::PointerMove(screen);
    Engine::InputInjector::PointerDown(screen);
    Step();
    Engine::InputInjector::PointerUp(screen);
    Step();
}

void MiniGameFixture::Stroke(Engine::Vec2 from, Engine::Vec2 to, int steps) {
    // Both ends are converted once, before the press, so the stroke stays straight on the screen
    // even if the map moves under it.
    const Engine::Vec2 a = MapToScreen(from);
    const Engine::Vec2 b = MapToScreen(to);
    Engine::InputInjector::PointerMove(a);
    Engine::InputInjector::PointerDown(a);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // The cast keeps the division from being a whole number one, which would stay 0 until the
        // last step. With 4 steps the pointer stops at 0.25, 0.5, 0.75 and exactly at the end, so
        // the release adds no jump.
        Engine::InputInjector::PointerMove(a + (b - a) * (static_cast<float>(i) / steps));
        Step();
    }
    Engine::InputInjector::PointerUp(b);
    Step();
}

} // namespace MiniGameTest
