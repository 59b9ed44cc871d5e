#include "stage/runtime/CounterController.h"

#include "stage/panels/SceneGroup.h"

void CounterController::Init(CounterData* data, SceneGroup* sceneGroup) {
    counterData = data;
    dependSceneGroup = sceneGroup;
}

void CounterController::CheckState() {
    if (!counterData || !dependSceneGroup) return;
    // A fired link may reach the scene data, but never adds to or removes from these lists.
    for (const CounterTriggerData& target : counterData->CounterTriggerDataList) {
        if (target.TargetValue != CurValue()) continue;
        for (const TriggerOtherData& link : target.TriggerDataList)
            dependSceneGroup->OnTriggerOtherObject(link.TriggerID, link.TargetIndex, link.FitState);
    }
}
