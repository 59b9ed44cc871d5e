/*
 * Applies a stored local position, rotation and scale per state. Turns record and apply an entry;
 * Back2CurrentPos and GetCurStatePos later look it up again through the recorded state.
 */
#include "stage/runtime/PosController.h"

#include "engine/Transform.h"

const PosChangeData* PosController::CurrentStateData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllPosDataMap.find(CurrentState());
    return it == Data()->AllPosDataMap.end() ? nullptr : &it->second;
}

void PosController::Apply(const PosChangeData& entry) {
    transform()->SetLocalPosition(entry.Position.Arr2Vector3());
    transform()->SetLocalEulerAngles(entry.Rotation.Arr2Vector3());
    transform()->SetLocalScale(entry.Scale.Arr2Vector3());
}

void PosController::Back2CurrentPos() {
    if (const PosChangeData* entry = CurrentStateData()) Apply(*entry);
}

Engine::Vec3 PosController::GetCurStatePos() const {
    const PosChangeData* entry = CurrentStateData();
    return entry ? entry->Position.Arr2Vector3() : Engine::Vec3{};
}

void PosController::Turn2AppointState(int stateIndex) {
    if (!Data()) return;
    auto it = Data()->AllPosDataMap.find(stateIndex);
    // A state without an entry is not recorded, so Back2CurrentPos still returns to the last
    // placement that was applied.
    if (it == Data()->AllPosDataMap.end()) return;
    SetCurrentState(stateIndex);
    Apply(it->second);
}

void PosController::OnCacheReset() {
    // The object outlives this component, so its transform goes back to the neutral placement
    // before the component is removed.
    transform()->SetLocalPosition({});
    transform()->SetLocalEulerAngles({});
    transform()->SetLocalScale(Engine::Vec3::one());
    IController::OnCacheReset();
}
