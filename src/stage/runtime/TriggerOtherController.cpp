/*
 * Passes a state turn on to other objects. The state is recorded in any game state, but the links
 * fire in Gaming or Pause. A link without a scene name goes to the own scene group, and one with a
 * name goes through the panel.
 */
#include "stage/runtime/TriggerOtherController.h"

#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameMgr.h"

#include <vector>

void TriggerOtherController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    const GameState state = GameMgr::S().GameState();
    if (state != GameState::Gaming && state != GameState::Pause) return;
    if (!Data()) return;
    // The links fire nested turns; take this state's entries first so those turns cannot disturb the walk.
    std::vector<TriggerOtherData> links;
    // A TriggerID of -1 marks an entry with no target.
    for (const auto& [index, entry] : Data()->AllTriggerOtherDataMap)
        if (entry.StateIndex == stateIndex && entry.TriggerID != -1) links.push_back(entry);
    SceneGroup* own = DependSceneGroup;
    for (const TriggerOtherData& link : links) {
        if (link.Scene.empty()) {
            if (own) own->OnTriggerOtherObject(link.TriggerID, link.TargetIndex, link.FitState);
        } else if (GamingPanel* panel = GamingPanel::S()) {
            panel->OnTriggerOtherObject(link.Scene, link.TriggerID, link.TargetIndex, link.FitState);
        }
    }
}
