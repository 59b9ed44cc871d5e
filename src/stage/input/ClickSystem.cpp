/*
 * Delivers the pick left in either field when the pointer is released, a wheel step before a tap.
 */
#include "stage/input/ClickSystem.h"

#include "engine/Input.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/ClickController.h"
#include "stage/runtime/PasswordChildController.h"

void ClickSystem::Update() {
    if (Engine::Input::GetMouseButtonUp(0)) HandleFingerUp();
}

void ClickSystem::EndGesture() {
    clickGo.reset();
    passwordChildGo.reset();
}

void ClickSystem::HandleFingerUp() {
    if (passwordChildGo) {
        Engine::GameObject* go = passwordChildGo.get();
        // The pick is emptied and bOperating lowered before the call, so Excute runs with the
        // gesture already over and a repeated release delivers nothing.
        passwordChildGo.reset();
        SystemMgr::S().bOperating = false;
        if (auto* wheel = go->GetComponent<PasswordChildController>()) wheel->Excute(false);
    } else if (clickGo) {
        Engine::GameObject* go = clickGo.get();
        clickGo.reset();
        SystemMgr::S().bOperating = false;
        if (auto* click = go->GetComponent<ClickController>()) click->OnSelected();
    }
}
