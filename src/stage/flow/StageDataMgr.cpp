#include "stage/flow/StageDataMgr.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <any>

namespace {

using Vantrel::UIID;
using Vantrel::UIMgr;

MainGamingData* Playing() {
    return dynamic_cast<MainGamingData*>(IGamingStage::S);
}

std::optional<std::pair<int32_t, int32_t>> PlayingStage() {
    const MainGamingData* data = Playing();
    if (data == nullptr || !data->tdStage) return std::nullopt;
    return std::make_pair(data->tdStage->Chapter, data->tdStage->Stage);
}

void SendStageEvent(const char* name, const TDStage& row) {
    const int hp = PlayerData::S ? PlayerData::S->Hp() : 0;
    StageAnalytics::Send(Vantrel::Format("{0}_{1}_{2}", name, row.Chapter, row.Stage), static_cast<float>(hp),
                         std::string("HP"));
}

// The stage is left: play reset, every panel closed, then the panel opened.
void LeaveStageFor(UIID panel) {
    GameMgr::S().Reset();
    UIMgr::S().CloseAllPanel();
    UIMgr::S().OpenPanel(panel);
}

} // namespace

void StageDataMgr::RecordCurScene() {
    const MainGamingData* data = Playing();
    if (data == nullptr || !data->tdStage || data->bReview || PlayerData::S == nullptr) return;
    PlayerData::S->MainStageData.SaveCurStage();
}

void StageDataMgr::InstallStageSeams() {
    MainGamingData* data = GameMgr::S().gamingData.get();
    IGamingStage::S = data;
    IGamingScenes::S = data;
    ClueTable::SetCurrentStageSource(&PlayingStage);
    if (Vantrel::LocalSaveDataComponent* save = Vantrel::LocalSaveDataComponent::S)
        save->beforeWrite = &StageDataMgr::RecordCurScene;
}

void StageDataMgr::LoadMainStage(StageTable::RowPtr row, bool review) {
    if (!row) {
        Vantrel::Log::E("LoadMainStage: no stage row");
        return;
    }
    PlayerData* player = PlayerData::S;
    if (player == nullptr) {
        Vantrel::Log::E("LoadMainStage: the save is not loaded");
        return;
    }
    GameMgr& game = GameMgr::S();
    if (player->Hp() <= 0) {
        // After a passed stage nothing is left to go back to: the player is taken to the title.
        if (game.GameState() == GameState::Over) LeaveStageFor(UIID::StandbyPanel);
        const auto language = LanguageTable::S();
        const std::string text = language ? language->GetValueByKey("FloatMsg_HpNotEnough") : std::string();
        UIMgr::S().OpenPanel(UIID::FloatMessagePanel, {std::any(text)});
        return;
    }
    if (row->Chapter > 2) {
        UIMgr::S().OpenPanel(UIID::CheerPanel);
        return;
    }
    UIMgr::S().CloseAllPanelExcpet(UIID::PassStageMaskPanel);
    // A resumed stage keeps the items and clues already found in it.
    if (!MainGamingData::WillResume(*row, review)) player->ResetGamingData(false);

    game.Reset();
    game.gameProcessType = GameProcessType::Main;
    game.GameState(GameState::Preparing);
    game.gamingData->SetData(row, review);
    InstallStageSeams();

    const std::string type = row->Type.value_or("");
    if (type == "Main")
        game.SetGameModelType(GameModelType::Main);
    else if (type == "FindHide")
        game.SetGameModelType(GameModelType::FindHide);

    UIMgr::S().OpenPanelTop(UIID::GamingFrontPanel);
    UIMgr::S().OpenPanel(UIID::GamingPanel);
    // A stage passed during its opening replay stays over.
    if (game.GameState() == GameState::Preparing) game.GameState(GameState::Start);
    SendStageEvent("EnterStage", *row);
}

void StageDataMgr::MainGameOver() {
    MainGamingData& data = *GameMgr::S().gamingData;
    const StageTable::RowPtr row = data.tdStage;
    PlayerData* player = PlayerData::S;
    if (!row || player == nullptr) {
        Vantrel::Log::E("MainGameOver: no main stage is being played");
        return;
    }
    for (const std::string& item : row->RecyclePackageList)
        player->PackageData.RemoveData(item);
    SendStageEvent("PassStage", *row);
    if (data.bReview) {
        // A reviewed stage leaves the stage in progress as it was.
        player->MainStageData.SaveData(row->Chapter, row->Stage);
        UIMgr::S().OpenPanel(UIID::StandbyPanel);
        return;
    }
    if (!player->MainStageData.Turn2NextStage()) {
        // The last stage of the table: there is no stage to carry the player into. The stage is left for the
        // closing screen, whose exit leads to the title; later writes of the save record no scene of it.
        data.SetCurScene("");
        LeaveStageFor(UIID::CheerPanel);
        return;
    }
    if (row->Chapter < 3)
        UIMgr::S().OpenPanelTop(UIID::PassStageMaskPanel);
    else
        UIMgr::S().OpenPanel(UIID::CheerPanel);
}

void StageDataMgr::LoadSubmissionStage(SubMissionTable::RowPtr row) {
    if (!row) {
        Vantrel::Log::E("LoadSubmissionStage: no side-mission row");
        return;
    }
    GameMgr& game = GameMgr::S();
    UIMgr::S().CloseAllPanel();
    game.Reset();
    game.subGamingData->Clear();
    game.gameProcessType = GameProcessType::Submission;
    game.GameState(GameState::Preparing);
    game.subGamingData->SetData(row);
    if (PlayerData::S != nullptr) PlayerData::S->submissionData.AddFreePlayTime(row->Chapter, row->StageID);
    game.GameState(GameState::Start);
}

void StageDataMgr::SubGameOver() {
    UIMgr::S().OpenPanel(UIID::SubGameOverPanel);
}

void StageDataMgr::RestartMainStage() {
    const MainGamingData& data = *GameMgr::S().gamingData;
    const StageTable::RowPtr row = data.tdStage;
    const bool review = data.bReview;
    PlayerData* player = PlayerData::S;
    if (!row || player == nullptr) {
        Vantrel::Log::E("RestartMainStage: no main stage is being played");
        return;
    }
    if (!review) {
        player->MainStageData.CurStageDataMap.clear();
        player->MainStageData.CurScene.clear();
        player->MainStageData.SetDirty();
    }
    player->ResetGamingData(true);
    LoadMainStage(row, review);
}

void StageDataMgr::ExitToTitle() {
    if (GameMgr::S().gameProcessType == GameProcessType::Main) RecordCurScene();
    LeaveStageFor(UIID::StandbyPanel);
}
