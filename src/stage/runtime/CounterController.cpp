#include "stage/runtime/CounterController.h"

#include "stage/panels/SceneGroup.h"

void CounterController::Init(CounterData* data, SceneGroup* sceneGroup) {
    counterData = data;
    dependSceneGroup = sceneGroup;
}

void CounterController::CheckState() {
    if (!counterData || !dependSceneGroup) return;
    // Index loops: a fired link may reach the scene data, but never resizes these lists.
    for (std::size_t t = 0; t < counterData->CounterTriggerDataList.size(); ++t) {
        const CounterTriggerData& target = counterData->CounterTriggerDataList[t];
        if (target.TargetValue != CurValue()) continue;
        for (std::size_t i = 0; i < target.TriggerDataList.size(); ++i) {
            const TriggerOtherData& link = target.TriggerDataList[i];
            dependSceneGroup->OnTriggerOtherObject(link.TriggerID, link.TargetIndex, link.FitState);
        }
    }
}
