/*
 * Ties an object's state changes to conversations. Entering a state looks up its entry, resolves
 * the entry's group for the current stage and opens the dialogue panel on it; the panel's end
 * callback later moves the object on. That callback reads the state recorded when it runs, so a
 * state change during the conversation also changes which target is used.
 */
#include "stage/dialogue/DialogueController.h"

#include "core/log/Log.h"
#include "services/config/tables/DialogueDataTable.h"
#include "services/ui/UIMgr.h"
#include "stage/dialogue/DialoguePanel.h"
#include "stage/dialogue/DialogueStage.h"
#include "stage/runtime/GameExension.h"

const DialogueData* DialogueController::CurrentDialogueData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllDialogueMap.find(CurrentState());
    return it == Data()->AllDialogueMap.end() ? nullptr : &it->second;
}

void DialogueController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    const DialogueData* entry = CurrentDialogueData();
    if (!entry) return;
    const auto stage = DialogueStage::Current();
    const auto table = DialogueDataTable::S();
    auto group =
        stage && table ? table->GetProcessedDialogueData(stage->first, stage->second, entry->Group) : nullptr;
    // A missing stage, a missing table and an empty group all end here: the state stays recorded,
    // but no panel opens and nothing moves the object on.
    if (!group || group->dialogueDataList.empty()) {
        Vantrel::Log::E("DialogueController: no dialogue group \"{0}\" for stage {1}_{2}; skipped",
                        entry->Group, stage ? stage->first : 0, stage ? stage->second : 0);
        return;
    }
    auto& ui = Vantrel::UIMgr::S();
    ui.OpenPanel(Vantrel::UIID::DialoguePanel, {group});
    auto* panel = dynamic_cast<DialoguePanel*>(ui.GetPanelLoaded(Vantrel::UIID::DialoguePanel));
    if (!panel || !panel->playing()) return;
    // Opening the panel clears its end callback, so this one has to be set afterwards.
    Engine::Ref<DialogueController> self(this);
    panel->SetEndCallback([self] {
        if (DialogueController* controller = self.get()) controller->OnDialogueOver();
    });
}

void DialogueController::OnDialogueOver() {
    const DialogueData* entry = CurrentDialogueData();
    if (!entry) return;
    if (entry->TargetState == -1) {
        SetCurrentState(-1);
        return;
    }
    GameExension::Turn2AppointState(gameObject(), entry->TargetState);
}
