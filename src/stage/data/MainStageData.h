#pragma once
// Stage progress in the save: stars, the newest stage, the stages reached, and the scenes of the
// stage in progress with their live states.
#include "core/collections/MultiDictionary.h"
#include "core/collections/OrderedMap.h"
#include "services/save/BaseData.h"
#include "stage/data/StageData.h"

#include <memory>
#include <optional>
#include <string>

// A stage of a chapter as the save records it.
class SingleMainStageData {
public:
    int Chapter = 0;
    int StageID = 0;
    std::optional<std::string> Scene;
    bool Finished = false;

    SingleMainStageData() = default;
    SingleMainStageData(int chapter, int stageID) : Chapter(chapter), StageID(stageID) {}

    template <class V> void Fields(V& v) {
        v("Chapter", Chapter);
        v("StageID", StageID);
        v("Scene", Scene);
        v("Finished", Finished);
    }
};

class MainStageData : public Vantrel::BaseData {
public:
    int TotalStar = 0;
    SingleMainStageData NewestStageData{1, 1};
    // Chapter, then stage, to the record of every stage reached.
    Vantrel::MultiDictionary<int, int, SingleMainStageData> SavedStageDataMap;
    Vantrel::MultiDictionary<std::string, std::string, SingleMainStageData> AnswerDataMap;
    // Scene name to the scenes of the stage in progress; whoever plays them shares the same objects.
    Vantrel::OrderedMap<std::string, std::shared_ptr<StageData>> CurStageDataMap;
    // The scene to resume the stage in progress at.
    std::string CurScene;

    void InitWithEmptyData() override;

    // Records (chapter, stageID) as reached unless it is; `star` is not used.
    void SaveData(int chapter, int stageID, int star = 0);
    // Records the scene being played as the scene to resume at; keeps the recorded one while no scene is
    // shown.
    void SaveCurStage();
    void ChangeStar(int num);
    // After the stage being played is passed: empties the stage in progress and moves the newest stage on
    // to the next row of the stage table (next stage, else stage 1 of the next chapter, else it stays).
    // False when it stays: the passed stage was the last of the table (or nothing is being played, or the
    // table is not loaded).
    bool Turn2NextStage();
    bool JudgeCurrentAllCollect() const { return true; }
    float GetCollectProcess(int chapter, int stageID) const { return 1.0f; }

    template <class V> void Fields(V& v) {
        v("TotalStar", TotalStar);
        v("NewestStageData", NewestStageData);
        v("SavedStageDataMap", SavedStageDataMap);
        v("AnswerDataMap", AnswerDataMap);
        v("CurStageDataMap", CurStageDataMap);
        v("CurScene", CurScene);
    }
};
