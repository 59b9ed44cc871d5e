/*
 * Sets one input lock shared by the whole stage, so the last controller turned decides it. Without
 * data the lock stays unchanged.
 */
#include "stage/runtime/LockAllOperateController.h"

#include "stage/input/SystemMgr.h"

#include <algorithm>

void LockAllOperateController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    if (!Data()) return;
    const auto& entries = Data()->AllLockAllOperateDataMap;
    SystemMgr::S().LockOperate = std::any_of(entries.begin(), entries.end(), [stateIndex](const auto& item) {
        return item.second.StateIndex == stateIndex;
    });
}
