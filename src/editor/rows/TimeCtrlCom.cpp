/*
 * Edits one timed state change: its duration, its target state and the state that keys it.
 * UpdateUIData selects the entry and shows it, and the callbacks set up in Init carry later edits
 * back. Duration and target are written straight into the entry, while a new state goes through
 * ReKey because the entry is filed under it.
 */
#include "editor/rows/TimeCtrlCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void TimeCtrlCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_DuringTime", m_Input_DuringTime);
    fields.Reference("m_Input_TargetIndex", m_Input_TargetIndex);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void TimeCtrlCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_DuringTime, m_Input_TargetIndex, m_Input_StateIndex);
}

void TimeCtrlCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnFloat(m_Input_DuringTime.get(), this, "ChangeDuringTime format is wrong.",
                      ComInput::Report::Console, [this](float value) { OnEditDuringTime(value); });
    ComInput::OnInt(m_Input_TargetIndex.get(), this, "EditTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnEditTargetState(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void TimeCtrlCom::UpdateUIData(int index) {
    m_StateIndex = index;
    const TimeCtrlData* entry = Entry();
    // With no entry under the key, the fields keep the text they had, and later duration or target
    // edits are dropped while the lookup still fails.
    if (!entry) return;
    ComInput::Show(m_Input_DuringTime.get(), entry->DuringTime);
    ComInput::Show(m_Input_TargetIndex.get(), entry->TargetState);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void TimeCtrlCom::RemoveFromData() {
    FitGroup(Kind::Remove(m_StateIndex, false));
    Reset();
}

void TimeCtrlCom::OnEditDuringTime(float value) {
    if (TimeCtrlData* entry = Entry()) entry->DuringTime = value;
}

void TimeCtrlCom::OnEditTargetState(int value) {
    if (TimeCtrlData* entry = Entry()) entry->TargetState = value;
}

void TimeCtrlCom::OnChangeStateIndex(int state) {
    // A plain write to StateIndex would leave the entry filed under its old state. When ReKey
    // returns false, the row only logs to the console.
    if (!Kind::ReKey(m_StateIndex, state)) ComInput::Console("AllTimeCtrlDataMap has EditStateIndex.");
}
