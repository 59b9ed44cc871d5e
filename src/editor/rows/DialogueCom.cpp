/*
 * Connects one dialogue entry to its row: UpdateUIData loads the entry of a given state into the
 * widgets, and the handlers from Init write changes back. The row remembers only the state, so a
 * handler searches the data again before it writes.
 */
#include "editor/rows/DialogueCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void DialogueCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("input_DialogueGroup", input_DialogueGroup);
    fields.Reference("input_TargetState", input_TargetState);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void DialogueCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, input_DialogueGroup, input_TargetState, m_Input_StateIndex);
}

void DialogueCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    // The group is free text, so it is bound without a format message, unlike the two number
    // fields below.
    ComInput::OnText(input_DialogueGroup.get(), this,
                     [this](const std::string& text) { OnChangeDialogueGroup(text); });
    ComInput::OnInt(input_TargetState.get(), this, "ChangedTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeTargetState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void DialogueCom::UpdateUIData(int index) {
    stateIndex = index;
    const DialogueData* entry = Entry();
    // Leaves the old widget contents in place when the state has no entry; stateIndex already
    // names the new state.
    if (!entry) return;
    ComInput::Show(input_DialogueGroup.get(), entry->Group);
    ComInput::Show(input_TargetState.get(), entry->TargetState);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void DialogueCom::RemoveFromData() {
    // The key is read here for the removal, before Reset runs on the row.
    FitGroup(Kind::Remove(stateIndex, false));
    Reset();
}

void DialogueCom::OnChangeDialogueGroup(const std::string& text) {
    if (DialogueData* entry = Entry()) entry->Group = text;
}

void DialogueCom::OnChangeTargetState(int value) {
    if (DialogueData* entry = Entry()) entry->TargetState = value;
}

// A direct write to StateIndex would change the value the entry is looked up by, so the edit goes
// through ReKey with both states.
void DialogueCom::OnChangeStateIndex(int state) {
    Kind::ReKey(stateIndex, state);
}
