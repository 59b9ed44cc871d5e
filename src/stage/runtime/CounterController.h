#pragma once
// CounterController: one counter of a scene. Its value lives in the scene data (and so in the save); its
// targets fire links in its own scene when the value matches.
#include "stage/data/BehaviourData.h"

class SceneGroup;

class CounterController {
public:
    void Init(CounterData* data, SceneGroup* sceneGroup);

    int CurValue() const { return counterData ? counterData->InitValue : 0; }
    void SetCurValue(int value) {
        if (counterData) counterData->InitValue = value;
    }

    // Fires, in list order, the links of every target whose value equals the counter's value, read afresh
    // for each target.
    void CheckState();

    CounterData* counterData = nullptr;
    SceneGroup* dependSceneGroup = nullptr;
};
