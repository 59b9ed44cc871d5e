#include "frontend/menus/StandbyPanel.h"

#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/sdk/DeviceIdentifier.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/menus/LanguagePanel.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/StageTable.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageDataMgr.h"

#include <string>

void StandbyPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("startBtn", startBtn);
    fields.Reference("languageBtn", languageBtn);
    fields.Reference("languagePanel", languagePanel);
}

namespace {

void StartNewestStage(const PlayerData& player) {
    const SingleMainStageData& newest = player.MainStageData.NewestStageData;
    const auto table = StageTable::S();
    StageTable::RowPtr row = table ? table->GetTDStageByID(newest.Chapter, newest.StageID) : nullptr;
    if (!row) {
        Vantrel::Log::E("StandbyPanel: no stage row {0}_{1}", newest.Chapter, newest.StageID);
        return;
    }
    StageDataMgr::S().LoadMainStage(std::move(row), false);
}

} // namespace

void StandbyPanel::OnPanelInit() {
    if (startBtn) startBtn->onClick().AddListener([this] { OnClickStart(); });
    if (languageBtn) languageBtn->onClick().AddListener([this] { OnClickLanguage(); });
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelInit();
}

void StandbyPanel::OnPanelOpen(const std::vector<std::any>&) {
    Vantrel::AudioMgr::S().PlayBg(std::string(AudioDefine::BGM_Standby), true);
}

void StandbyPanel::OnPanelClose() {
    Vantrel::AudioMgr::S().Stop(AudioDefine::BGM_Standby);
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelClose();
}

void StandbyPanel::OnClickLanguage() {
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelOpen({});
}

void StandbyPanel::OnClickStart() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Vantrel::LocalSaveDataComponent* save = Vantrel::LocalSaveDataComponent::S;
    const std::shared_ptr<PlayerData> player =
        save ? Vantrel::LocalSaveDataSystem::GetData<PlayerData>(*save) : nullptr;
    if (player == nullptr) return;
    if (!player->FirstOpen) {
        StartNewestStage(*player);
        return;
    }
    if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
        analytics->CustomValueEvent("set_player_id", Engine::DeviceUniqueIdentifier(), "player_id");
    player->ChangeFirstOpen();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::IntroPanel);
    if (Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::IntroPanel) == nullptr) {
        // Without an introduction to show, the first start goes straight into the newest stage.
        Vantrel::Log::W("StandbyPanel: no introduction to show; starting the newest stage");
        StartNewestStage(*player);
        return;
    }
    const Engine::Ref<StandbyPanel> self(this);
    Vantrel::Timer::S().Post2Really(
        [self](int) {
            if (self) self->CloseSelfPanel();
        },
        kCloseDelay);
}
