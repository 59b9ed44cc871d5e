/*
 * Builds the surroundings an answer bar needs and takes them down again. SetUp starts a headless
 * app over the packed content, puts a small atlas, a new save and the fake stage into the globals
 * that stage code reads, and starts recording events at the very end. The helpers then drive the
 * bar through events and read the outcome from the save, the recorded events and the bar's slot
 * maps. Slot needs bar to be set first, by MakeBar or by a derived fixture.
 */
#include "AnswerFixture.h"

#include "core/entity/Scene.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/assets/PrefabAssets.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/audio/SpineMgr.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/data/PackagedApp.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/MainGamingData.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/StageSprites.h"

#include <filesystem>

namespace AnswerTest {

namespace {

// Other keys are not recorded, so Count gives 0 for them. GetAnswer is not listed, which lets a
// test compare the whole events list with the reactions to a find.
const Vantrel::GEID kWatched[] = {Vantrel::GEID::HideClueBtn, Vantrel::GEID::ShowClueBtn,
                                  Vantrel::GEID::AddClue, Vantrel::GEID::RemoveClue,
                                  Vantrel::GEID::CurStageAllCollect};

} // namespace

// Looks up without inserting, so a current scene that has no data gives null and leaves the map as
// it was.
std::shared_ptr<StageData> FakeStage::CurStageData() const {
    const auto found = map.find(current);
    return found == map.end() ? nullptr : found->second;
}

void AnswerFixture::SetUp() {
    ASSERT_TRUE(std::filesystem::exists(StageDataTest::PackageDir() / "Quorvane.pkg"))
        << "build the content target first";
    console.emplace();
    app = StageDataTest::MakePackageApp();
    scene = StageDataTest::MakeResScene("AnswerTests");

    // The packed layouts are built from component types, so the stage's own types have to be
    // registered before a prefab is instantiated. Types without the attribute are skipped.
    Vantrel::TypeList stageTypes;
    RegisterStagePanelTypes(stageTypes);
    for (const auto& type : stageTypes.Types())
        if (const auto* layoutType = type->GetAttribute<Vantrel::PrefabComponentAttribute>())
            layoutType->RegisterTo(Engine::PrefabAssets::Current().types());

    // All sprites share one white texture because the tests compare names, not pixels. A name has
    // the form Answer_scene_item, as in Answer_Enter_Key.
    auto texture = Engine::Texture::Solid(64, 64, Engine::Color::white(), "atlas");
    atlas = std::make_unique<Engine::SpriteAtlas>("StageAtlas1_3", texture);
    for (const char* name : {"Answer_Enter_Candle", "Answer_Enter_Key", "Answer_Enter_Map", "Answer_Room_Key",
                             "Answer_Room_Doll"})
        atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 40, 30}, name));
    // A plain pointer: atlas stays the owner, and TearDown clears this before the member is
    // destroyed.
    StageSprites::CurSA = atlas.get();

    save = StageDataTest::PublishFreshSave(recorder);
    IGamingScenes::S = &stage;
    IGamingStage::S = &stage;
    PublishClues({});
    SetState(GameState::Gaming);
    // The same chapter and stage that PublishClues writes into its rows, so published clues belong
    // to the stage being played.
    auto row = std::make_shared<TDStage>();
    row->Chapter = kChapter;
    row->Stage = kStage;
    row->Type = "FindHide";
    GameMgr::S().gamingData->tdStage = row;

    // Recording starts after the steps above, so what they send never reaches events.
    m_Tokens = StageDataTest::RecordEvents(kWatched, events);
    root = Engine::GameObject::CreateUI("Root");
}

void AnswerFixture::TearDown() {
    // Recording ends before anything is destroyed, and the stage globals are cleared only after
    // the two steps that follow Destroy.
    StageDataTest::StopRecording(kWatched, m_Tokens);
    if (root) Engine::Destroy(root);
    app->Step(2);
    IGamingScenes::S = nullptr;
    IGamingStage::S = nullptr;
    GameMgr::S().gamingData->tdStage.reset();
    GameMgr::S().GameState(GameState::Null);
    PlayerData::S = nullptr;
    StageSprites::CurSA = nullptr;
    StageDataTest::ClosePackageApp(app, scene, &console);
}

// A name already present gets its data replaced. The returned pointer is shared with the map, so
// later changes through either are seen by both.
std::shared_ptr<StageData> AnswerFixture::AddScene(const std::string& name, std::vector<std::string> answers,
                                                   std::vector<std::string> packages) {
    auto data = std::make_shared<StageData>();
    data->Scene = name;
    data->AnswerList = std::move(answers);
    data->PackageList = std::move(packages);
    stage.map[name] = data;
    return data;
}

void AnswerFixture::PublishClues(const std::vector<Clue>& clues) {
    StageDataTest::PublishRows<ClueTable>(clues, [](TDClue& row, const Clue& clue) {
        row.Chapter = kChapter;
        row.StageID = kStage;
        row.Scene = clue.scene;
        row.Key = clue.key;
        row.BottomQuestion = clue.bottomQuestion;
    });
}

// Each call makes another bar and points bar at it; an earlier one stays under root until the
// caller or TearDown destroys it.
AnswerGroup* AnswerFixture::MakeBar() {
    auto* go = Engine::GameObject::CreateUI("AnswerGroup", root->transform());
    go->transform()->SetLocalPosition({0, -560, 0});
    auto* row = Engine::GameObject::CreateUI("Row", go->transform());
    bar = go->AddComponent<AnswerGroup>();
    bar->answerParTrans = row->transform();
    bar->PanelInit();
    return bar;
}

void AnswerFixture::SetState(GameState state) {
    GameMgr::S().GameState(state);
}

// The payload order matters: position first, then the item's short name, such as Key.
void AnswerFixture::Find(const std::string& name, Engine::Vec3 from) {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GetAnswer, {from, name});
}

// A scene with no record and a scene with an empty record look alike here, whereas Clues returns
// null for the first.
std::vector<std::string> AnswerFixture::Found(const std::string& sceneName) const {
    const auto& map = save->AnswerData.AnswerListMap;
    const auto found = map.find(sceneName);
    return found == map.end() ? std::vector<std::string>{} : found->second;
}

const std::vector<std::string>* AnswerFixture::Clues(const std::string& sceneName) const {
    const auto& map = save->ClueData.ClueListMap;
    const auto found = map.find(sceneName);
    return found == map.end() ? nullptr : &found->second;
}

size_t AnswerFixture::Count(Vantrel::GEID key) const {
    return static_cast<size_t>(std::count(events.begin(), events.end(), key));
}

// Takes the short item name, not the sprite name. Gives null both for a scene without a slot map
// and for a name without a slot.
AnswerController* AnswerFixture::Slot(const std::string& sceneName, const std::string& name) {
    auto* slots = bar->sceneAnswerMap[sceneName];
    if (slots == nullptr) return nullptr;
    const auto found = slots->find(name);
    return found == slots->end() ? nullptr : found->second.get();
}

} // namespace AnswerTest
