/*
 * Switches an object's visibility by state and reports full-screen changes as events. HandleData
 * must fill childList before a turn, since the turn shows or hides the children found there.
 */
#include "stage/runtime/ShowController.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "stage/runtime/BaseController.h"

const ShowChangeData* ShowController::CurrentStateData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllShowDataMap.find(CurrentState());
    return it == Data()->AllShowDataMap.end() ? nullptr : &it->second;
}

void ShowController::HandleData() {
    childList.clear();
    // The search also returns deeper descendants; the parent test keeps the direct children.
    for (BaseController* child : gameObject()->GetComponentsInChildren<BaseController>())
        if (child->transform()->parent() == transform()) childList.emplace_back(child);
}

void ShowController::Turn2AppointState(int stateIndex) {
    if (stateIndex == -1) {
        SetCurrentState(-1);
        gameObject()->SetActive(false);
    }
    if (!Data()) return;
    auto it = Data()->AllShowDataMap.find(stateIndex);
    if (it == Data()->AllShowDataMap.end()) return;
    SetCurrentState(stateIndex);
    const ShowChangeData& entry = it->second;
    // Hiding sets alpha to 0 and leaves this object active.
    if (auto* image = GetComponent<Engine::Image>())
        image->SetColor(entry.Show ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 1, 1, 0});
    for (const auto& child : childList)
        if (BaseController* c = child.get(); c && !c->IsEnd()) c->gameObject()->SetActive(entry.Show);
    if (entry.FullScreen)
        Vantrel::EventSystem::S().Send(Vantrel::GEID::HideBottomUI, Vantrel::EventParams{true});
    // Sent second, so when an entry sets both flags the last event carries false.
    if (entry.NoFullScreen)
        Vantrel::EventSystem::S().Send(Vantrel::GEID::HideBottomUI, Vantrel::EventParams{false});
}

void ShowController::OnCacheReset() {
    childList.clear();
    IController::OnCacheReset();
}
