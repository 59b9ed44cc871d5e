#include "frontend/menus/MainStageStart.h"

#include "core/log/Log.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageDataMgr.h"

#include <string>

void StartMainStage(int chapter, int stageID, std::string_view caller) {
    const auto table = StageTable::S();
    StageTable::RowPtr row = table ? table->GetTDStageByID(chapter, stageID) : nullptr;
    if (!row) {
        Vantrel::Log::E("{0}: no stage row {1}_{2}", std::string(caller), chapter, stageID);
        return;
    }
    StageDataMgr::S().LoadMainStage(std::move(row), false);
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
    StageDataMgr::S().LoadMainStage(std::move(row), review);
}
