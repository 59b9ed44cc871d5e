#include "stage/flow/StageDataMgr.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/App.h"
#include "services/config/tables/ClueTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/PackageTable.h"
#include "services/config/tables/StageTable.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"
#include "stage/transition/SettlementPanel.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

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

// The stage that has just ended is left once the frame's work is done: the turn that ended it is still on
// the stack, and closing the panels frees the scenes and counters it runs on. A stage started meanwhile
// stays.
void LeaveEndedStageFor(UIID panel) {
    Engine::App* app = Engine::App::Instance();
    if (app == nullptr) {
        LeaveStageFor(panel);
        return;
    }
    app->Post([panel] {
        if (GameMgr::S().GameState() == GameState::Over) LeaveStageFor(panel);
    });
}

// The inventory a player brings to the stage on the way through the story: every item of an earlier stage
// that no stage from its own up to this one takes back at its end, in table order.
std::vector<std::string> InventoryAtStart(const TDStage& stage) {
    std::vector<std::string> items;
    const auto packages = PackageTable::S();
    const auto stages = StageTable::S();
    if (!packages || !stages) return items;
    const std::pair target(stage.Chapter, stage.Stage);
    for (const PackageTable::RowPtr& item : packages->list) {
        const std::pair from(item ? item->Chapter : 0, item ? item->StageID : 0);
        const std::string name = item ? item->Sprite.value_or("") : std::string();
        if (name.empty() || !(from < target)) continue;
        const bool recycled = std::any_of(stages->list.begin(), stages->list.end(), [&](const auto& row) {
            if (!row) return false;
            const std::pair at(row->Chapter, row->Stage);
            const auto& recycles = row->RecyclePackageList;
            return !(at < from) && at < target &&
                   std::find(recycles.begin(), recycles.end(), name) != recycles.end();
        });
        if (!recycled) items.push_back(name);
    }
    return items;
}

// Whether the side mission's free plays are used up.
bool FreePlaysUsed(const TDSubMission& mission) {
    if (mission.FreeSum == -1 || !PlayerData::S) return false;
    int played = 0;
    if (const auto* records = PlayerData::S->submissionData.submissionDataMap[mission.Chapter])
        if (const auto found = records->find(mission.StageID); found != records->end())
            played = found->second.FreePlayTime;
    return played >= mission.FreeSum;
}

} // namespace

void StageDataMgr::RecordCurScene() {
    if (PlayerData::S == nullptr) return;
    MainStageData& save = PlayerData::S->MainStageData;
    const MainGamingData* data = Playing();
    if (data == nullptr || !data->tdStage || data->bReview)
        save.SetDirty();
    else
        save.SaveCurStage();
}

void StageDataMgr::SaveProgress() {
    Vantrel::LocalSaveDataSystem::WriteChanged();
}

void StageDataMgr::Shutdown() {
    IGamingStage::S = nullptr;
    IGamingScenes::S = nullptr;
    ClueTable::SetCurrentStageSource(nullptr);
    GameMgr::DisposeIfMade();
    StageDataMgr::DisposeIfMade();
    PlayerDataHelper::DisposeIfMade();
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
    // A review plays on records of its own; the stage in progress gets its records back when it ends.
    if (review) {
        player->BeginReview();
        // A replay starts with what the stage expects in the bag, whatever the player holds now.
        player->PackageData.PackageList = InventoryAtStart(*row);
    } else {
        player->EndReview();
    }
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
    // A stage passed during its opening replay stays over. A conversation the replay opened has paused it:
    // the stage starts all the same, and the conversation pauses it again on top.
    if (const GameState state = game.GameState(); state == GameState::Preparing || state == GameState::Pause)
        game.GameState(GameState::Start);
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
        player->EndReview();
        SaveProgress();
        LeaveEndedStageFor(UIID::StandbyPanel);
        return;
    }
    if (!player->MainStageData.Turn2NextStage()) {
        // The last stage of the table: there is no stage to carry the player into. The stage is left for the
        // closing screen, whose exit leads to the title; later writes of the save record no scene of it.
        data.SetCurScene("");
        SaveProgress();
        LeaveEndedStageFor(UIID::CheerPanel);
        return;
    }
    SaveProgress();
    if (row->Chapter < 3)
        UIMgr::S().OpenPanelTop(UIID::SettlementPanel, {std::any(SettlementPanel::AfterPass{})});
    else
        UIMgr::S().OpenPanel(UIID::CheerPanel);
}

void StageDataMgr::RegisterSubmissionStarter(const std::string& stageType, SubmissionStarter starter) {
    m_SubmissionStarters[stageType] = std::move(starter);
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
    const std::string type = row->StageType.value_or("");
    const auto starter = m_SubmissionStarters.find(type);
    if (starter == m_SubmissionStarters.end() || !starter->second) {
        Vantrel::Log::E("LoadSubmissionStage: no game for the stage type \"{0}\" of side mission {1}_{2}",
                        type, row->Chapter, row->StageID);
        LeaveStageFor(UIID::StandbyPanel);
        return;
    }
    if (!starter->second(row)) {
        LeaveStageFor(UIID::StandbyPanel);
        return;
    }
    if (PlayerData::S != nullptr) PlayerData::S->submissionData.AddFreePlayTime(row->Chapter, row->StageID);
    game.GameState(GameState::Start);
}

void StageDataMgr::RestartSubmissionStage() {
    const SubMissionTable::RowPtr row = GameMgr::S().subGamingData->tdSubMission;
    if (!row) {
        Vantrel::Log::E("RestartSubmissionStage: no side mission is being played");
        return;
    }
    if (FreePlaysUsed(*row)) {
        UIMgr::S().OpenPanelTop(UIID::AddHPPanel);
        return;
    }
    UIMgr::S().CloseAllPanel();
    LoadSubmissionStage(row);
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
    if (PlayerData::S != nullptr) PlayerData::S->EndReview();
    LeaveStageFor(UIID::StandbyPanel);
}
