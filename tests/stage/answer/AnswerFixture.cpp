#include "AnswerFixture.h"

#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/assets/PrefabAssets.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/SpineMgr.h"
#include "services/file/FileMgr.h"
#include "services/resources/ResComponent.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/flow/MainGamingData.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/StageSprites.h"

#include <filesystem>

namespace AnswerTest {

namespace {

const Vantrel::GEID kWatched[] = {Vantrel::GEID::HideClueBtn, Vantrel::GEID::ShowClueBtn,
                                  Vantrel::GEID::AddClue, Vantrel::GEID::RemoveClue,
                                  Vantrel::GEID::CurStageAllCollect};

std::filesystem::path PackageDir() {
    return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
}

} // namespace

std::shared_ptr<StageData> FakeStage::CurStageData() const {
    const auto found = map.find(current);
    return found == map.end() ? nullptr : found->second;
}

void AnswerFixture::SetUp() {
    ASSERT_TRUE(std::filesystem::exists(PackageDir() / "Quorvane.pkg")) << "build the content target first";
    console.emplace();
    Engine::AppOptions options;
    options.packageDir = PackageDir().string();
    options.dataPath = PackageDir().string();
    app = std::make_unique<TestSupport::HeadlessApp>(options);
    Vantrel::FileMgr::S().Dispose();
    Vantrel::TypeList list("AnswerTests");
    Vantrel::RegisterCoreTypes(list);
    list.Add<Vantrel::ResComponent>();
    list.Add<Vantrel::ResAwakeSystem>();
    list.Add<Vantrel::ResUpdateSystem>();
    list.Add<Vantrel::ResDestroySystem>();
    Vantrel::AssemblySystem::S().Add(list);
    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<Vantrel::ResComponent>();

    Vantrel::TypeList stageTypes;
    RegisterStagePanelTypes(stageTypes);
    for (const auto& type : stageTypes.Types())
        if (const auto* layoutType = type->GetAttribute<Vantrel::PrefabComponentAttribute>())
            layoutType->RegisterTo(Engine::PrefabAssets::Current().types());

    auto texture = Engine::Texture::Solid(64, 64, Engine::Color::white(), "atlas");
    atlas = std::make_unique<Engine::SpriteAtlas>("StageAtlas1_3", texture);
    for (const char* name : {"Answer_Enter_Candle", "Answer_Enter_Key", "Answer_Enter_Map", "Answer_Room_Key",
                             "Answer_Room_Doll"})
        atlas->Add(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 40, 30}, name));
    StageSprites::CurSA = atlas.get();

    save = std::make_shared<PlayerData>();
    save->InitWithEmptyData();
    recorder = std::make_shared<Vantrel::DataDirtyRecorder>();
    save->SetRecorder(recorder);
    PlayerData::S = save.get();
    IGamingScenes::S = &stage;
    IGamingStage::S = &stage;
    PublishClues({});
    SetState(GameState::Gaming);
    auto row = std::make_shared<TDStage>();
    row->Chapter = kChapter;
    row->Stage = kStage;
    row->Type = "FindHide";
    GameMgr::S().gamingData->tdStage = row;

    for (Vantrel::GEID key : kWatched)
        m_Tokens.push_back(
            Vantrel::EventSystem::S().Register(key, [this](int k, const Vantrel::EventParams&) {
                events.push_back(static_cast<Vantrel::GEID>(k));
            }));
    root = Engine::GameObject::CreateUI("Root");
}

void AnswerFixture::TearDown() {
    for (size_t i = 0; i < m_Tokens.size(); ++i)
        Vantrel::EventSystem::S().UnRegister(kWatched[i], m_Tokens[i]);
    if (root) Engine::Destroy(root);
    app->Step(2);
    IGamingScenes::S = nullptr;
    IGamingStage::S = nullptr;
    GameMgr::S().gamingData->tdStage.reset();
    GameMgr::S().GameState(GameState::Null);
    PlayerData::S = nullptr;
    StageSprites::CurSA = nullptr;
    Vantrel::AudioMgr::S().Dispose();
    app->Step();
    scene->Dispose();
    scene.reset();
    Vantrel::FileMgr::S().Dispose();
    app.reset();
    console.reset();
}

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
    auto table = std::make_shared<ClueTable>();
    int id = 0;
    for (const Clue& clue : clues) {
        auto row = std::make_shared<TDClue>();
        row->Id = ++id;
        row->Chapter = kChapter;
        row->StageID = kStage;
        row->Scene = clue.scene;
        row->Key = clue.key;
        row->BottomQuestion = clue.bottomQuestion;
        table->list.push_back(row);
    }
    table->EndInit();
}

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

void AnswerFixture::Find(const std::string& name, Engine::Vec3 from) {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GetAnswer, {from, name});
}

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

AnswerController* AnswerFixture::Slot(const std::string& sceneName, const std::string& name) {
    auto* slots = bar->sceneAnswerMap[sceneName];
    if (slots == nullptr) return nullptr;
    const auto found = slots->find(name);
    return found == slots->end() ? nullptr : found->second.get();
}

} // namespace AnswerTest
