/*
 * Answers whether the object takes touches from the entry stored under its recorded state number.
 */
#include "stage/runtime/CtrlOperateController.h"

const CtrlOpterateData* CtrlOperateController::CurrentStateData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllCtrlOperateDataMap.find(CurrentState());
    return it == Data()->AllCtrlOperateDataMap.end() ? nullptr : &it->second;
}

bool CtrlOperateController::IsOn() const {
    const CtrlOpterateData* entry = CurrentStateData();
    return !entry || entry->IsOn;
}

void CtrlOperateController::Turn2AppointState(int stateIndex) {
    // A state without an entry is not recorded, so the previous setting stays.
    if (Data() && Data()->AllCtrlOperateDataMap.contains(stateIndex)) SetCurrentState(stateIndex);
}
