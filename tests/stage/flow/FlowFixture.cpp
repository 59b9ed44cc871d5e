#include "stage/flow/FlowFixture.h"

#include "core/Format.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/SceneManager.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/file/FileMgr.h"
#include "services/resources/ResComponent.h"
#include "services/ui/UIMgr.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/input/SystemMgr.h"

#include <algorithm>
#include <filesystem>

namespace FlowTest {

namespace {

const Vantrel::GEID kWatched[] = {Vantrel::GEID::GameStart, Vantrel::GEID::GameStartWithGuide,
                                  Vantrel::GEID::GameOver};

std::filesystem::path PackageDir() {
    return std::filesystem::path(QUORVANE_BINARY_DIR) / "package";
}

void PublishLanguage() {
    auto table = std::make_shared<LanguageTable>();
    auto row = std::make_shared<TDLanguage>();
    row->Id = 1;
    row->Key = "FloatMsg_HpNotEnough";
    row->Value = "Not enough HP";
    table->list.push_back(row);
    table->EndInit();
}

} // namespace

void FlowFixture::SetUp() {
    ASSERT_TRUE(std::filesystem::exists(PackageDir() / "Quorvane.pkg")) << "build the content target first";
    console.emplace();
    Engine::AppOptions options;
    options.packageDir = PackageDir().string();
    options.dataPath = PackageDir().string();
    app = std::make_unique<TestSupport::HeadlessApp>(options);
    // Stages are played in the game's engine scene.
    Engine::SceneManager::RegisterScene("Main", [] {});
    Engine::SceneManager::LoadScene("Main");
    Vantrel::FileMgr::S().Dispose();
    Vantrel::TypeList list("FlowTests");
    Vantrel::RegisterCoreTypes(list);
    list.Add<Vantrel::ResComponent>();
    list.Add<Vantrel::ResAwakeSystem>();
    list.Add<Vantrel::ResUpdateSystem>();
    list.Add<Vantrel::ResDestroySystem>();
    Vantrel::AssemblySystem::S().Add(list);
    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    scene->AddComponent<Vantrel::ResComponent>();

    StageDataTest::Publish(StageDataTest::Constants{});
    PublishLanguage();
    PublishStages(
        {{1, 1, "Main", "Enter;Room"}, {1, 2}, {1, 3, "FindHide"}, {1, 4, "Story"}, {2, 1}, {3, 1}});

    save = std::make_shared<PlayerData>();
    save->InitWithEmptyData();
    recorder = std::make_shared<Vantrel::DataDirtyRecorder>();
    save->SetRecorder(recorder);
    PlayerData::S = save.get();

    for (Vantrel::GEID key : kWatched)
        m_Tokens.push_back(
            Vantrel::EventSystem::S().Register(key, [this](int k, const Vantrel::EventParams&) {
                events.push_back(static_cast<Vantrel::GEID>(k));
            }));
    StageAnalytics::CustomEvent = [this](const std::string& id) { analytics.push_back(id); };
    StageAnalytics::CustomValueEvent = [this](const std::string& id, float value, const std::string& label) {
        analytics.push_back(Vantrel::Format("{0}|{1}|{2}", id, value, label));
    };
    StageAnalytics::CustomTextValueEvent = [this](const std::string& id, const std::string& value,
                                                  const std::string& label) {
        analytics.push_back(id + "|" + value + "|" + label);
    };
    GameMgr::S();
    ClearLog();
}

void FlowFixture::TearDown() {
    for (size_t i = 0; i < m_Tokens.size(); ++i)
        Vantrel::EventSystem::S().UnRegister(kWatched[i], m_Tokens[i]);
    StageAnalytics::CustomEvent = nullptr;
    StageAnalytics::CustomValueEvent = nullptr;
    StageAnalytics::CustomTextValueEvent = nullptr;
    GameMgr::S().Reset();
    GameMgr::S().Dispose();
    SystemMgr::S().Dispose();
    Vantrel::UIMgr::S().Dispose();
    PlayerData::S = nullptr;
    Vantrel::AudioMgr::S().Dispose();
    app->Step();
    scene->Dispose();
    scene.reset();
    Vantrel::FileMgr::S().Dispose();
    app.reset();
    console.reset();
}

void FlowFixture::PublishStages(const std::vector<StageRow>& rows) {
    auto table = std::make_shared<StageTable>();
    int id = 0;
    for (const StageRow& r : rows) {
        auto row = std::make_shared<TDStage>();
        row->Id = ++id;
        row->Chapter = r.chapter;
        row->Stage = r.stage;
        row->Type = r.type;
        row->Scene = r.scenes;
        row->RecyclePackage = r.recycle;
        table->list.push_back(row);
    }
    table->EndInit();
}

StageTable::RowPtr FlowFixture::Row(int chapter, int stage) const {
    return StageTable::S()->GetTDStageByID(chapter, stage);
}

bool FlowFixture::Opened(const std::string& panel) const {
    return console->Contains("No find panel:" + panel);
}

std::shared_ptr<StageData> FlowFixture::MakeScene(int chapter, int stage, const std::string& name,
                                                  int state) {
    auto data = std::make_shared<StageData>();
    data->Chapter = chapter;
    data->StageID = stage;
    data->Scene = name;
    data->BaseDataMap[1].ID = 1;
    data->BaseDataMap[1].CurrentStateIndex = state;
    return data;
}

void FlowFixture::SaveInProgress(int chapter, int stage, const std::string& curScene) {
    Progress().CurStageDataMap.clear();
    Progress().CurStageDataMap["Enter"] = MakeScene(chapter, stage, "Enter", 3);
    Progress().CurStageDataMap["Room"] = MakeScene(chapter, stage, "Room", 4);
    Progress().CurScene = curScene;
}

int FlowFixture::Count(Vantrel::GEID key) const {
    return static_cast<int>(std::count(events.begin(), events.end(), key));
}

} // namespace FlowTest
