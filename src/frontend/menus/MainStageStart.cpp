#include "frontend/menus/MainStageStart.h"

#include "core/log/Log.h"
#include "engine/App.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageDataMgr.h"

#include <string>

namespace {

// A load already waiting for its frame: a second tap on the way in starts nothing.
bool s_LoadPending = false;

// The loading screen goes up this frame and is drawn; the stage loads in the next frame's work, and the
// screen comes down with it, also where the load opens something else instead (the HP offer, the closing
// screen).
void LoadBehindLoadingScreen(StageTable::RowPtr row, bool review) {
    Engine::App* app = Engine::App::Instance();
    if (app == nullptr) {
        StageDataMgr::S().LoadMainStage(std::move(row), review);
        return;
    }
    if (s_LoadPending) return;
    s_LoadPending = true;
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::LoadingPanel);
    // Work posted while the frame's queue drains runs in the next frame, after this one is drawn.
    app->Post([app, row = std::move(row), review]() mutable {
        app->Post([row = std::move(row), review]() mutable {
            s_LoadPending = false;
            StageDataMgr::S().LoadMainStage(std::move(row), review);
            Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::LoadingPanel);
        });
    });
}

} // namespace

void StartMainStage(int chapter, int stageID, std::string_view caller) {
    const auto table = StageTable::S();
    StageTable::RowPtr row = table ? table->GetTDStageByID(chapter, stageID) : nullptr;
    if (!row) {
        Vantrel::Log::E("{0}: no stage row {1}_{2}", std::string(caller), chapter, stageID);
        return;
    }
    LoadBehindLoadingScreen(std::move(row), false);
}

void EnterStage(StageTable::RowPtr row, bool review, std::string_view caller) {
    const PlayerData* data = PlayerData::S;
    if (data && data->Hp() <= 0) {
        Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::AddHPPanel);
        return;
    }
    if (!row) {
        Vantrel::Log::E("{0}: no stage row to start", std::string(caller));
        return;
    }
    Vantrel::UIMgr::S().CloseAllPanel();
    LoadBehindLoadingScreen(std::move(row), review);
}
