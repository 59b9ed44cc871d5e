/*
 * Shows and edits one control entry, a switch and the state it belongs to. UpdateUIData sets the
 * state as key and fills both widgets; the switch is written to the entry directly, while a new
 * state goes through Kind::ReKey.
 */
#include "editor/rows/CtrlOperateChangeCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

void CtrlOperateChangeCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Toggle_IsOn", m_Toggle_IsOn);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

void CtrlOperateChangeCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Toggle_IsOn, m_Input_StateIndex);
}

void CtrlOperateChangeCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnToggle(m_Toggle_IsOn.get(), this, [this](bool on) { OnClickIsOn(on); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex Format is wrong.",
                    ComInput::Report::Tip, [this](int value) { OnChangeStateIndex(value); });
}

void CtrlOperateChangeCom::UpdateUIData(int index) {
    // Entry() reads this field, so it must be set before the lookup below.
    m_StateIndex = index;
    const CtrlOpterateData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Toggle_IsOn.get(), entry->IsOn);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void CtrlOperateChangeCom::RemoveFromData() {
    FitGroup(Kind::Remove(m_StateIndex, false));
    Reset();
}

void CtrlOperateChangeCom::OnClickIsOn(bool on) {
    // The toggle can outlive its entry, so the lookup result is tested before the write.
    if (CtrlOpterateData* entry = Entry()) entry->IsOn = on;
}

// The old state is still in m_StateIndex at this point, which is how ReKey learns which entry to
// move.
void CtrlOperateChangeCom::OnChangeStateIndex(int state) {
    Kind::ReKey(m_StateIndex, state);
}
