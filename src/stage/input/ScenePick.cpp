/*
 * Decides what a press meets from one ordered list of raycast hits. The input systems run
 * BlockOrFlag first and, only if it returns false, PickObject, which filters with Touchable and
 * lets CheckGoType hand the object to the click or drag system.
 */
#include "stage/input/ScenePick.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "stage/input/BasePackageFlag.h"
#include "stage/input/ClickSystem.h"
#include "stage/input/DragSystem.h"
#include "stage/input/TriggerCheckMask.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/ClickController.h"
#include "stage/runtime/CtrlOperateController.h"
#include "stage/runtime/DragController.h"
#include "stage/runtime/PasswordChildController.h"
#include "stage/runtime/ShowController.h"

namespace ScenePick {

namespace {

// The flag of the element that takes the event: Choice before Left before Right.
BasePackageFlag* FlagOf(const Engine::GameObject* go, bool checkScene) {
    // Kind outranks component order, and a flag of kind None is never returned. With checkScene,
    // an element whose Left flag belongs to another scene can still give its Right flag.
    const auto flags = go->GetComponents<BasePackageFlag>();
    for (auto kind : {BasePackageFlag::FlagKind::Choice, BasePackageFlag::FlagKind::Left,
                      BasePackageFlag::FlagKind::Right})
        for (BasePackageFlag* flag : flags)
            if (flag->flagKind() == kind && (!checkScene || flag->CheckCurSceneGroup())) return flag;
    return nullptr;
}

} // namespace

std::vector<Engine::RaycastResult> Raycast(Engine::Vec2 screen) {
    return Engine::EventSystem::current().RaycastAll(screen);
}

bool BlockOrFlag(const std::vector<Engine::RaycastResult>& results, bool checkScene) {
    // A hit with neither mask nor flag does not stop the walk, so a mask or flag behind a scene
    // object still takes the press. Between the two, the one earlier in the list wins.
    for (const Engine::RaycastResult& hit : results) {
        if (!hit.gameObject) continue;
        if (hit.gameObject->GetComponent<TriggerCheckMask>()) return true;
        if (BasePackageFlag* flag = FlagOf(hit.gameObject, checkScene)) {
            flag->TriggerEvent();
            return true;
        }
    }
    return false;
}

bool Touchable(const Engine::GameObject* go, bool mainMode) {
    const auto* base = go->GetComponent<BaseController>();
    if (!base || base->IsEnd()) return false;
    if (const auto* ctrl = go->GetComponent<CtrlOperateController>(); ctrl && !ctrl->IsOn()) return false;
    if (!mainMode) return true;
    // An object with no scene group is refused in main mode only.
    if (!base->DependSceneGroup || !base->DependSceneGroup->running) return false;
    if (const auto* show = go->GetComponent<ShowController>()) {
        // A state without a visibility entry counts as shown.
        if (const ShowChangeData* entry = show->CurrentStateData(); entry && !entry->Show) return false;
    }
    return true;
}

// More than a test: a true result means the object is already handed over, and a drag has begun.
// Drag is tried before wheel and wheel before tap; a DragController with an empty CurrentDataList
// is passed over, so its object can still be tapped.
bool CheckGoType(Engine::GameObject* go, ClickSystem& clickSystem, DragSystem& dragSystem) {
    if (const auto* drag = go->GetComponent<DragController>(); drag && !drag->CurrentDataList.empty()) {
        dragSystem.SetDragGo(go);
        return true;
    }
    if (go->GetComponent<PasswordChildController>()) {
        clickSystem.passwordChildGo = Engine::Ref<Engine::GameObject>(go);
        return true;
    }
    if (const auto* click = go->GetComponent<ClickController>(); click && !click->CurrentDataList.empty()) {
        clickSystem.clickGo = Engine::Ref<Engine::GameObject>(go);
        return true;
    }
    return false;
}

Engine::GameObject* PickObject(const std::vector<Engine::RaycastResult>& results, bool mainMode,
                               ClickSystem& clickSystem, DragSystem& dragSystem) {
    for (const Engine::RaycastResult& hit : results) {
        Engine::GameObject* go = hit.gameObject;
        // Touchable must come first because CheckGoType starts the gesture; when either refuses,
        // the next hit is tried.
        if (go && Touchable(go, mainMode) && CheckGoType(go, clickSystem, dragSystem)) return go;
    }
    return nullptr;
}

} // namespace ScenePick
