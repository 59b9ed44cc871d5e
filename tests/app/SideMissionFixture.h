#pragma once
// The real program launched for a side mission: started through the stage flow's own entry once the title
// shows (what the chapter screen's markers and the main menu's button call), with what the tests read of its
// panels and its outcome.
#include "ProgramFixture.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <string>
#include <string_view>

class SideMissionFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!IsSkipped()) Launch();
    }

    static bool Shown(Vantrel::UIID id) {
        const auto* panel = Vantrel::UIMgr::S().GetPanelLoaded(id);
        return panel && panel->gameObject()->activeSelf();
    }
    // Steps until the title shows, then starts the row's side mission; true when its heads-up panel shows
    // and it is played.
    bool StartSideMission(int chapter, int stage, Vantrel::UIID hud) {
        if (!WaitForTitle()) return false;
        StageDataMgr::S().LoadSubmissionStage(SubMissionTable::S()->GetTDSubMission(chapter, stage));
        return Shown(hud) && GameMgr::S().GameState() == GameState::Gaming;
    }
    bool WaitOver(int frames = 900) {
        return app->StepUntil([] { return GameMgr::S().GameState() == GameState::Over; }, frames);
    }
    static bool Pass() { return GameMgr::S().subGamingData->bPass; }
    // The text of the widget at the path, empty when there is none.
    std::string Label(std::string_view path) const {
        const Engine::GameObject* go = player->FindWidget(path);
        const auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
};
