/*
 * Rebuilds the counter controllers from the stage data, binding each to its live entry.
 */
#include "stage/runtime/CounterMgr.h"

#include "stage/data/StageData.h"

void CounterMgr::Init(StageData& stageData, SceneGroup* sceneGroup) {
    CounterControllerMap.clear();
    for (auto& [id, data] : stageData.CounterDataMap)
        CounterControllerMap[id].Init(&data, sceneGroup);
}
