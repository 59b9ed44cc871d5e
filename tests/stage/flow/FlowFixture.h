#pragma once
// Stage flow over the built content package: small published stage, constant and language tables, a fresh
// save, the game events and analytics recorded, and panel openings read from the log (no panel classes are
// registered, so every opening logs "No find panel:<name>").
#include "core/entity/Scene.h"
#include "core/event/EventSystem.h"
#include "services/config/tables/StageTable.h"
#include "services/save/DataDirty.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FlowTest {

struct StageRow {
    int chapter;
    int stage;
    std::string type = "Main";
    std::string scenes = "Enter";
    std::string recycle = "";
};

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void PublishStages(const std::vector<StageRow>& rows);
    // Inventory items by the stage that grants them: chapter, stage, name.
    struct ItemRow {
        int chapter;
        int stage;
        std::string name;
    };
    static void PublishItems(const std::vector<ItemRow>& rows);
    StageTable::RowPtr Row(int chapter, int stage) const;
    // Whether the panel was opened since the last ClearLog.
    bool Opened(const std::string& panel) const;
    void ClearLog() { console->Clear(); }
    // A scene of (chapter, stage) named `scene`, with one object 1 whose base state is `state`.
    static std::shared_ptr<StageData> MakeScene(int chapter, int stage, const std::string& scene,
                                                int state = 0);
    // The save holds (chapter, stage) in progress at `curScene`, its scene "Enter" object 1 in state 3.
    void SaveInProgress(int chapter, int stage, const std::string& curScene);

    MainGamingData& Gaming() const { return *GameMgr::S().gamingData; }
    MainStageData& Progress() const { return save->MainStageData; }
    int Count(Vantrel::GEID key) const;

    std::optional<TestSupport::ConsoleCapture> console;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    std::shared_ptr<Vantrel::Scene> scene;
    std::shared_ptr<PlayerData> save;
    std::shared_ptr<Vantrel::DataDirtyRecorder> recorder;
    std::vector<Vantrel::GEID> events;
    // "<event id>|<value>|<label>" of every analytics event.
    std::vector<std::string> analytics;

private:
    std::vector<Vantrel::ListenerToken> m_Tokens;
};

} // namespace FlowTest
