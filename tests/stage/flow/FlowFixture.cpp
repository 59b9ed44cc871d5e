/*
 * Builds a playable stage environment around each test and takes it down again. SetUp goes from
 * the packaged app and its scene to the tables, then the save, then the recorders, and touches
 * GameMgr last, when what it may read is in place. Tests can then publish other rows, put a stage
 * in progress in the save, and check the recorded events, analytics and log. The managers and
 * hooks are global, so TearDown has to clear them or one test's state would reach the next.
 */
#include "stage/flow/FlowFixture.h"

#include "core/Format.h"
#include "engine/SceneManager.h"
#include "services/config/tables/PackageTable.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PackagedApp.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/input/SystemMgr.h"

#include <algorithm>
#include <filesystem>

namespace FlowTest {

namespace {

// SetUp and TearDown must use the same list. Count gives 0 for a key that is not in it, however
// often the event is sent.
const Vantrel::GEID kWatched[] = {Vantrel::GEID::GameStart, Vantrel::GEID::GameStartWithGuide,
                                  Vantrel::GEID::GameOver};

} // namespace

void FlowFixture::SetUp() {
    // A fatal failure here leaves SetUp and skips the test body.
    ASSERT_TRUE(std::filesystem::exists(StageDataTest::PackageDir() / "Quorvane.pkg"))
        << "build the content target first";
    console.emplace();
    app = StageDataTest::MakePackageApp();
    // Stages are played in the game's engine scene.
    Engine::SceneManager::RegisterScene("Main", [] {});
    Engine::SceneManager::LoadScene("Main");
    scene = StageDataTest::MakeResScene("FlowTests");

    StageDataTest::Publish(StageDataTest::Constants{});
    StageDataTest::PublishLanguage({{"FloatMsg_HpNotEnough", "Not enough HP"}});
    // Rows that stop early take the StageRow defaults, so {1, 2} is a "Main" stage with the single
    // scene "Enter".
    PublishStages(
        {{1, 1, "Main", "Enter;Room"}, {1, 2}, {1, 3, "FindHide"}, {1, 4, "Story"}, {2, 1}, {3, 1}});
    PublishItems({});

    save = StageDataTest::PublishFreshSave(recorder);

    m_Tokens = StageDataTest::RecordEvents(kWatched, events);
    // The hooks capture this fixture, so they must be unset before it is destroyed.
    StageAnalytics::CustomEvent = [this](const std::string& id) { analytics.push_back(id); };
    StageAnalytics::CustomValueEvent = [this](const std::string& id, float value, const std::string& label) {
        analytics.push_back(Vantrel::Format("{0}|{1}|{2}", id, value, label));
    };
    StageAnalytics::CustomTextValueEvent = [this](const std::string& id, const std::string& value,
                                                  const std::string& label) {
        analytics.push_back(id + "|" + value + "|" + label);
    };
    // Comes before ClearLog so that lines logged while GameMgr starts are not taken for the test's
    // own.
    GameMgr::S();
    ClearLog();
}

void FlowFixture::TearDown() {
    // Recording stops before the managers are reset and disposed, so their shutdown adds nothing
    // to the results.
    StageDataTest::StopRecording(kWatched, m_Tokens);
    StageAnalytics::CustomEvent = nullptr;
    StageAnalytics::CustomValueEvent = nullptr;
    StageAnalytics::CustomTextValueEvent = nullptr;
    GameMgr::S().Reset();
    GameMgr::S().Dispose();
    SystemMgr::S().Dispose();
    Vantrel::UIMgr::S().Dispose();
    PlayerData::S = nullptr;
    StageDataTest::ClosePackageApp(app, scene, &console);
}

void FlowFixture::PublishStages(const std::vector<StageRow>& rows) {
    StageDataTest::PublishRows<StageTable>(rows, [](TDStage& row, const StageRow& r) {
        row.Chapter = r.chapter;
        row.Stage = r.stage;
        row.Type = r.type;
        row.Scene = r.scenes;
        row.RecyclePackage = r.recycle;
    });
}

void FlowFixture::PublishItems(const std::vector<ItemRow>& rows) {
    StageDataTest::PublishRows<PackageTable>(rows, [](TDPackage& row, const ItemRow& r) {
        row.Chapter = r.chapter;
        row.StageID = r.stage;
        row.Sprite = r.name;
    });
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
    // The map key and the ID are both 1, as the stage data pairs them.
    data->BaseDataMap[1].ID = 1;
    data->BaseDataMap[1].CurrentStateIndex = state;
    return data;
}

void FlowFixture::SaveInProgress(int chapter, int stage, const std::string& curScene) {
    // Drops scenes from an earlier call. "Enter" gets state 3 and "Room" state 4, so a test can
    // tell which scene was restored.
    Progress().CurStageDataMap.clear();
    Progress().CurStageDataMap["Enter"] = MakeScene(chapter, stage, "Enter", 3);
    Progress().CurStageDataMap["Room"] = MakeScene(chapter, stage, "Room", 4);
    Progress().CurScene = curScene;
}

int FlowFixture::Count(Vantrel::GEID key) const {
    return static_cast<int>(std::count(events.begin(), events.end(), key));
}

} // namespace FlowTest
