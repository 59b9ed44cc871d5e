/*
 * Tracks the player's way through the stages: the records of stages reached, the newest stage, and
 * the scenes of the one being played. Turn2NextStage takes the current stage from IGamingStage,
 * finds its successor in StageTable, settles the inventory through PlayerData and then calls
 * SaveData, so that the new stage has a record too. The methods that change progress finish with
 * SetDirty.
 */
#include "stage/data/MainStageData.h"

#include "core/log/Log.h"
#include "services/config/tables/StageTable.h"
#include "stage/data/GamingStage.h"
#include "stage/data/PlayerData.h"

void MainStageData::InitWithEmptyData() {
    NewestStageData = SingleMainStageData(1, 1);
    SavedStageDataMap.clear();
    AnswerDataMap.clear();
    CurStageDataMap.clear();
    CurScene.clear();
    SaveData(1, 1);
}

void MainStageData::SaveData(int chapter, int stageID, int) {
    // A stage reached before keeps its record, including its Scene and Finished values.
    if (!SavedStageDataMap.Contains(chapter, stageID)) {
        SavedStageDataMap.Add(chapter);
        SavedStageDataMap[chapter]->try_emplace(stageID, chapter, stageID);
    }
    SetDirty();
}

void MainStageData::SaveCurStage() {
    if (IGamingStage::S != nullptr) {
        if (std::string scene = IGamingStage::S->CurScene(); !scene.empty()) CurScene = std::move(scene);
    }
    SetDirty();
}

void MainStageData::ChangeStar(int num) {
    TotalStar += num;
    SetDirty();
}

bool MainStageData::Turn2NextStage() {
    const std::shared_ptr<StageData> playing = IGamingStage::S ? IGamingStage::S->CurStageData() : nullptr;
    if (!playing) {
        Vantrel::Log::E("Turn2NextStage: no scene is being played");
        return false;
    }
    int chapter = playing->Chapter;
    int stage = playing->StageID + 1;
    // Runs before the table is consulted, so the stage in progress is emptied even when no next
    // stage is found.
    CurScene.clear();
    CurStageDataMap.clear();
    SetDirty();

    const auto table = StageTable::S();
    if (!table) {
        Vantrel::Log::E("Turn2NextStage: the stage table is not loaded");
        return false;
    }
    // After stage 5 of chapter 2 this tries (2, 6) and then (3, 1).
    if (!table->GetTDStageByID(chapter, stage)) {
        ++chapter;
        stage = 1;
        if (!table->GetTDStageByID(chapter, stage)) return false;
    }
    NewestStageData.Chapter = chapter;
    NewestStageData.StageID = stage;
    if (PlayerData::S != nullptr) PlayerData::S->PackageData.Trun2NextStage();
    SaveData(chapter, stage);
    return true;
}
