#pragma once
// CounterMgr: the counters of one scene, one per entry of its counter data, in the same order.
#include "core/collections/OrderedMap.h"
#include "stage/runtime/CounterController.h"

class SceneGroup;
class StageData;

class CounterMgr {
public:
    void Init(StageData& stageData, SceneGroup* sceneGroup);
    void Reset() { CounterControllerMap.clear(); }

    Vantrel::OrderedMap<int, CounterController> CounterControllerMap;
};
