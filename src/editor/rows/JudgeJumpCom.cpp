/*
 * Edits one judge-jump entry: the item to check, the state to compare and the two outcomes, plus
 * the state the entry belongs to. UpdateUIData selects the entry by data index and fills five
 * number fields; Init connects each field to the handler that writes the matching member. Every
 * handler repeats the lookup, so a missing entry turns the edit into a no-op.
 */
#include "editor/rows/JudgeJumpCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void JudgeJumpCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_TriggerID", m_Input_TriggerID);
    fields.Reference("m_Input_FitState", m_Input_FitState);
    fields.Reference("m_Input_SuitIndex", m_Input_SuitIndex);
    fields.Reference("m_Input_NotSuitIndex", m_Input_NotSuitIndex);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Covers the same references as LayoutFields. A new field has to be added to both, and to Init and
// UpdateUIData if it is to be edited and shown.
void JudgeJumpCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_TriggerID, m_Input_FitState, m_Input_SuitIndex, m_Input_NotSuitIndex,
              m_Input_StateIndex);
}

// The number handlers take a ready int, so parsing stays in ComInput, which is given the error
// text and the way to report it along with each callback.
void JudgeJumpCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnInt(m_Input_TriggerID.get(), this, "ChangeTriggerOtherID format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditTriggerOtherID(value); });
    ComInput::OnInt(m_Input_FitState.get(), this, "EditFitState format is wrong.", ComInput::Report::Console,
                    [this](int value) { OnEditFitState(value); });
    ComInput::OnInt(m_Input_SuitIndex.get(), this, "EditTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditSuitState(value); });
    ComInput::OnInt(m_Input_NotSuitIndex.get(), this, "EditTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditNotSuitState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void JudgeJumpCom::UpdateUIData(int index) {
    // Stored before Entry is called, because the lookup uses it; the later edit handlers rely on
    // the same value.
    m_DataIndex = index;
    const JudgeJumpData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_TriggerID.get(), entry->CheckID);
    ComInput::Show(m_Input_FitState.get(), entry->FitState);
    ComInput::Show(m_Input_SuitIndex.get(), entry->SuitIndex);
    ComInput::Show(m_Input_NotSuitIndex.get(), entry->NotSuitIndex);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void JudgeJumpCom::RemoveFromData() {
    // The result of the removal feeds FitGroup, so the two cannot be swapped.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

// The handler and widget names differ from the data member: this value lands in CheckID, which is
// also what UpdateUIData shows in m_Input_TriggerID.
void JudgeJumpCom::OnEditTriggerOtherID(int value) {
    if (JudgeJumpData* entry = Entry()) entry->CheckID = value;
}

void JudgeJumpCom::OnEditFitState(int value) {
    if (JudgeJumpData* entry = Entry()) entry->FitState = value;
}

void JudgeJumpCom::OnEditSuitState(int value) {
    if (JudgeJumpData* entry = Entry()) entry->SuitIndex = value;
}

void JudgeJumpCom::OnEditNotSuitState(int value) {
    if (JudgeJumpData* entry = Entry()) entry->NotSuitIndex = value;
}

// Writes the member directly, with no re-keying: the entry is found by data index, so two entries
// may carry the same state without clashing in this row.
void JudgeJumpCom::OnChangeStateIndex(int state) {
    if (JudgeJumpData* entry = Entry()) entry->StateIndex = state;
}
