/*
 * Turns a scene object's state change into a clue being granted or withdrawn. Turn2AppointState
 * stores the state, looks up its entry through CurrentStateData, changes the saved clues and then
 * sends the matching button event.
 */
#include "stage/clue/TipController.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/panels/SceneGroup.h"

const TipData* TipController::CurrentStateData() const {
    if (!Data()) return nullptr;
    const auto found = Data()->AllTipDataMap.find(CurrentState());
    return found == Data()->AllTipDataMap.end() ? nullptr : &found->second;
}

void TipController::Turn2AppointState(int stateIndex) {
    // Has to come first, since CurrentStateData looks the entry up by the stored state.
    SetCurrentState(stateIndex);
    const TipData* entry = CurrentStateData();
    // The state change itself stands even when there is no clue to handle.
    if (!entry || entry->tipState == TipState::Null) return;
    if (!PlayerData::S) {
        Vantrel::Log::W("TipController: no save; clue {0} not changed", entry->TipKey);
        return;
    }
    const StageData* stage = DependSceneGroup ? DependSceneGroup->stageData.get() : nullptr;
    const std::string scene = stage ? stage->Scene.value_or("") : std::string();
    auto& bus = Vantrel::EventSystem::S();
    if (entry->tipState == TipState::Add) {
        // The save changes before the event, so its listeners read the new list.
        PlayerData::S->ClueData.AddData(scene, entry->TipKey);
        bus.Send(Vantrel::GEID::ShowClueBtn);
    } else if (entry->tipState == TipState::Remove) {
        PlayerData::S->ClueData.RemoveData(scene, entry->TipKey);
        bus.Send(Vantrel::GEID::HideClueBtn);
    }
}
