/*
 * Tells whether a scene object has ended, names it after its data id, and drops the drag mark when
 * it returns to the pool.
 */
#include "stage/runtime/BaseController.h"

#include "engine/GameObject.h"
#include "stage/runtime/EndController.h"

#include <string>

bool BaseController::IsEnd() const {
    // An EndController without data does not decide; the found mark does.
    if (const auto* end = GetComponent<EndController>(); end && end->Data())
        return CurrentState() == end->Data()->StateIndex;
    return m_IsEnd;
}

void BaseController::HandleData() {
    if (Data()) gameObject()->SetName(std::to_string(Data()->ID));
}

void BaseController::OnCacheReset() {
    isWorking = false;
    IController::OnCacheReset();
}
