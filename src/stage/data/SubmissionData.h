/*
 * Holds one small record per chapter and stage, nested in that order, and exposes it to field
 * visitors for saving. Callers name a chapter and stage and never handle a record's creation
 * themselves.
 */
#pragma once
// Side-mission records by chapter and stage.
#include "core/collections/MultiDictionary.h"
#include "services/save/BaseData.h"

class SubmissionSingleData {
public:
    // Repeats the outer key of the map, so a record can be read without it; StageID does the same
    // for the inner key.
    int Chapter = 0;
    int StageID = 0;
    int RewardTime = 0;
    int FreePlayTime = 0;
    // Starts true with a new record, and SetNotNew is the one method that clears it.
    bool IsNew = true;

    SubmissionSingleData() = default;
    SubmissionSingleData(int chapter, int stageID) : Chapter(chapter), StageID(stageID) {}

    void AddFreePlayTime() { ++FreePlayTime; }
    void AddRewardTime() { ++RewardTime; }
    void SetNotNew() { IsNew = false; }

    template <class V> void Fields(V& v) {
        v("Chapter", Chapter);
        v("StageID", StageID);
        v("RewardTime", RewardTime);
        v("FreePlayTime", FreePlayTime);
        v("IsNew", IsNew);
    }
};

class SubmissionData : public Vantrel::BaseData {
public:
    Vantrel::MultiDictionary<int, int, SubmissionSingleData> submissionDataMap;

    void InitWithEmptyData() override;

    void AddSubmissionSingleData(int chapter, int stageID);
    // These make the record when it does not exist yet.
    void AddFreePlayTime(int chapter, int stageID);
    void AddRewardTime(int chapter, int stageID);
    void SetNotNew(int chapter, int stageID);

    template <class V> void Fields(V& v) { v("submissionDataMap", submissionDataMap); }

private:
    // Returns a reference into the map, which InitWithEmptyData invalidates by clearing it, so use
    // it at once.
    SubmissionSingleData& Record(int chapter, int stageID);
};
