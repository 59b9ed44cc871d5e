#pragma once
// The real program launched for a side mission: started through the stage flow's own entry once the title
// shows (what the chapter screen's markers and the main menu's button call), or by taps on the title's Menu,
// the main menu's Chapters and the chapter screen's marker; with what the tests read of its panels and its
// outcome.
#include "ProgramFixture.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "frontend/menus/SubStageMapItem.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <string>
#include <string_view>
#include <vector>

class SideMissionFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (IsSkipped()) return;
        // A player who reaches a side mission has passed the first launch's tutorial, which holds the title.
        Launch();
        GuideComponent::SaveFinishGuideID(1);
        Close();
        Launch();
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
    // Steps until the title shows, then taps Menu, Chapters and the chapter screen's marker of the row (one
    // of the newest chapter's); true when its heads-up panel shows and it is played.
    bool StartFromMarker(int chapter, int stage, Vantrel::UIID hud) {
        if (!WaitForTitle()) return false;
        if (!player->TapWidget("StandbyPanel/MenuBtn") ||
            !app->StepUntil([&] { return Shown(Vantrel::UIID::MainPanel); }, 60))
            return false;
        player->Wait(10);
        if (!player->TapWidget("MainPanel/ChaptersBtn") ||
            !app->StepUntil([&] { return Shown(Vantrel::UIID::ChapterChoicePanel); }, 60))
            return false;
        player->Wait(10);
        const Engine::GameObject* map = player->FindWidget("ChapterChoicePanel/Book/Map");
        const SubStageMapItem* marker = nullptr;
        for (const SubStageMapItem* item :
             map ? map->GetComponentsInChildren<SubStageMapItem>(false) : std::vector<SubStageMapItem*>{})
            if (item->tdSubMission && item->tdSubMission->Chapter == chapter &&
                item->tdSubMission->StageID == stage)
                marker = item;
        if (!marker) return false;
        player->TapAt(TestSupport::StagePlayer::ScreenCentre(*marker->gameObject()));
        return app->StepUntil([&] { return Shown(hud) && GameMgr::S().GameState() == GameState::Gaming; },
                              30);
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
