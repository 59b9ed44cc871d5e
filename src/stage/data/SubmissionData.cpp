/*
 * Keeps the side-mission records: the counting and flag calls fetch their entry through Record,
 * change it in place and then mark the data dirty.
 */
#include "stage/data/SubmissionData.h"

void SubmissionData::InitWithEmptyData() {
    submissionDataMap.clear();
}

void SubmissionData::AddSubmissionSingleData(int chapter, int stageID) {
    Record(chapter, stageID);
    SetDirty();
}

void SubmissionData::AddFreePlayTime(int chapter, int stageID) {
    Record(chapter, stageID).AddFreePlayTime();
    SetDirty();
}

void SubmissionData::AddRewardTime(int chapter, int stageID) {
    Record(chapter, stageID).AddRewardTime();
    SetDirty();
}

void SubmissionData::SetNotNew(int chapter, int stageID) {
    Record(chapter, stageID).SetNotNew();
    SetDirty();
}

// Add comes first so that the chapter has an inner map to dereference; try_emplace then leaves an
// existing record's counts untouched.
SubmissionSingleData& SubmissionData::Record(int chapter, int stageID) {
    submissionDataMap.Add(chapter);
    return submissionDataMap[chapter]->try_emplace(stageID, chapter, stageID).first->second;
}
