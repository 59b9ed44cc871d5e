/*
 * A state change filters the data into dataList, and Excute then searches that list alone, so a
 * trigger can only match entries of the state taken last.
 */
#include "stage/runtime/AcceptTriggerController.h"

#include "engine/GameObject.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"

void AcceptTriggerController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    dataList.clear();
    if (!Data()) return;
    for (const auto& [index, entry] : Data()->AllAcceptTriggerDataMap)
        if (entry.StateIndex == stateIndex) dataList.push_back(entry);
}

void AcceptTriggerController::Excute(const std::string& imageName, int triggerid) {
    for (const AcceptTriggerData& entry : dataList) {
        const bool match =
            entry.TriggerID != -1 ? entry.TriggerID == triggerid : entry.TriggerImage == imageName;
        if (!match) continue;
        // An ended object stops the search at its first match; later entries are not tried.
        if (const auto* base = GetComponent<BaseController>(); base && base->IsEnd()) return;
        // Copied out first, because the turn can re-enter Turn2AppointState, which clears dataList
        // and leaves entry dangling.
        const int target = entry.SelfJumpIndex;
        GameExension::Turn2AppointState(gameObject(), target);
        return;
    }
}

void AcceptTriggerController::OnCacheReset() {
    dataList.clear();
    IController::OnCacheReset();
}
