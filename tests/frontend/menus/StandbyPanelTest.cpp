/*
 * Clicks start on the title panel and checks what the click records, saves and logs. The fixture
 * registers a recording analytics adapter, fills a save by hand and creates the panel last, so a
 * click finds both in place. What the adapter hears goes into one static list, emptied before each
 * test, while the save is reached through a static pointer that the fixture sets and clears.
 */
#include "frontend/menus/StandbyPanel.h"
#include "core/entity/Scene.h"
#include "engine/GameObject.h"
#include "engine/sdk/DeviceIdentifier.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "services/save/LocalSaveDataComponent.h"
#include "stage/data/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

// The adapter is handed over as a config that names its class, so no test holds the object; the
// static list is how its events get out.
std::vector<std::string>& Sent() {
    static std::vector<std::string> events;
    return events;
}

class SentAdapter : public DataAnalysisAdapter {
public:
    void CustomValueEvent(const std::string& eventID, const std::string& value,
                          const std::string& label) override {
        // An event E with value V and label L is kept as "E=V/L", the form the first test
        // compares.
        Sent().push_back(eventID + "=" + value + "/" + label);
    }
};

class SentConfig : public SDKAdapterConfig {
public:
    std::string adapterClassName() const override { return "SentAdapter"; }
};

void RegisterTestTypes(TypeList& list) {
    list.Add<DataAnalysisComponent>();
    list.Add<DataAnalysisAwakeSystem>();
    list.Add<DataAnalysisDestroySystem>();
    list.Add<SentAdapter>().As<DataAnalysisAdapter>();
}

// The title over a loaded save whose first-start flag is set, with analytics that record what they hear.
class StandbyPanelTest : public ::testing::Test {
protected:
    StandbyPanelTest() : test(RegisterTestTypes) {
        Sent().clear();
        scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                              nullptr);
        scene->AddComponent<DataAnalysisComponent>()->RegisterAdapter(SentConfig()).GetResult();
        save = Entity::Create<LocalSaveDataComponent>(false);
        LocalSaveDataComponent::S = save.get();
        player = std::make_shared<PlayerData>();
        player->SetRecorder(std::make_shared<DataDirtyRecorder>());
        player->FirstOpen = true;
        // Keyed by the type, with the same shared object that the fixture keeps, so the tests read
        // through player what the click changed.
        save->SaveDataMap.insert_or_assign(std::type_index(typeid(PlayerData)),
                                           SavedDataEntry{SavedClass::Of<PlayerData>(), player});
        title = Engine::GameObject::Create("StandbyPanel")->AddComponent<StandbyPanel>();
    }
    ~StandbyPanelTest() override {
        // The pointer is raw and save is released after this body, so it is cleared first.
        LocalSaveDataComponent::S = nullptr;
        scene->Dispose();
    }

    // Declared first, so the application and its types exist before the other members and outlive
    // them.
    FrontendTestApp test;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<LocalSaveDataComponent> save;
    std::shared_ptr<PlayerData> player;
    StandbyPanel* title = nullptr;
};

TEST_F(StandbyPanelTest, TheFirstStartNamesThePlayerAndOpensTheIntroductionOnce) {
    title->OnClickStart();

    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"set_player_id=" + Engine::DeviceUniqueIdentifier() + "/player_id"}));
    EXPECT_FALSE(player->FirstOpen);
    EXPECT_TRUE(player->GetDirty());
    EXPECT_TRUE(test.log.Contains("IntroPanel"));
    // No introduction layout ships: the first start goes on into the newest stage instead of stranding the
    // player.
    EXPECT_TRUE(test.log.Contains("no introduction to show; starting the newest stage"));
    EXPECT_TRUE(test.log.Contains("no stage row 1_1"));

    // The log is emptied but the event list is not: a size still at 1 shows that the second click
    // sent nothing.
    test.log.Clear();
    title->OnClickStart();
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(test.log.Contains("IntroPanel"));
}

TEST_F(StandbyPanelTest, TheTitleGoingAwayBeforeItsCloseLeavesNothingBehind) {
    title->OnClickStart();
    Engine::Destroy(title->gameObject());
    // Ninety frames give a delayed close time to come due with its panel gone; reaching the end is
    // the whole check.
    test.app().Step(90);
    SUCCEED();
}

} // namespace
