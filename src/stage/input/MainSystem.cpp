/*
 * Runs one gesture at a time from press to release. HandleFingerDown leaves the picked object with
 * one of the two inner systems and raises bOperating; on the release the tap is delivered first,
 * then the drag, and only after both are triggerGo and bOperating cleared. Until Init has run,
 * Update does nothing.
 */
#include "stage/input/MainSystem.h"

#include "engine/Input.h"
#include "stage/input/ScenePick.h"
#include "stage/input/SystemMgr.h"

void MainSystem::Init() {
    clickSystem = std::make_unique<ClickSystem>();
    dragSystem = std::make_unique<DragSystem>();
}

void MainSystem::Update() {
    if (!clickSystem || !dragSystem) return;
    if (Engine::Input::GetMouseButtonDown(0)) HandleFingerDown();
    if (Engine::Input::GetMouseButtonUp(0)) clickSystem->HandleFingerUp();
    dragSystem->Update();
    if (Engine::Input::GetMouseButtonUp(0)) {
        triggerGo.reset();
        // Every gesture ends at the release, also one whose object was removed before it.
        SystemMgr::S().bOperating = false;
    }
}

void MainSystem::EndGesture() {
    if (clickSystem) clickSystem->EndGesture();
    if (dragSystem) dragSystem->EndGesture();
    triggerGo.reset();
}

void MainSystem::HandleFingerDown() {
    SystemMgr& mgr = SystemMgr::S();
    // LockOperate is tested for new presses only; the release in Update does not look at it.
    if (triggerGo || mgr.LockOperate || mgr.bOperating) return;
    m_RaycastResultList = ScenePick::Raycast(Engine::Input::mousePosition().xy());
    if (ScenePick::BlockOrFlag(m_RaycastResultList, true)) return;
    if (Engine::GameObject* go =
            ScenePick::PickObject(m_RaycastResultList, true, *clickSystem, *dragSystem)) {
        triggerGo = Engine::Ref<Engine::GameObject>(go);
        mgr.bOperating = true;
    }
}
