/*
 * Runs the judge jumps of a state through the scene group, passing this object's id with each
 * entry.
 */
#include "stage/runtime/JudgeJumpController.h"

#include "engine/GameObject.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"

#include <vector>

void JudgeJumpController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    const auto* base = GetComponent<BaseController>();
    if (!Data() || !DependSceneGroup || !base || !base->Data()) return;
    const int ownID = base->Data()->ID;
    // Copied before the first call, because a jump may turn this object again while the loop is
    // still running.
    std::vector<JudgeJumpData> entries;
    for (const auto& [index, entry] : Data()->AllJudgeJumpDataMap)
        if (entry.StateIndex == stateIndex) entries.push_back(entry);
    SceneGroup* group = DependSceneGroup;
    for (const JudgeJumpData& entry : entries)
        group->OnJudgeJump(ownID, entry);
}
